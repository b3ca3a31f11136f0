/*
 * Parses comma-separated rule words into KeepRule values, writes them back as words and as
 * readable text, and ranks the rows of a set to pick the one that stays. ruleWords, kindText and
 * directionText are all indexed by KeepRule::Kind, so their entries must stay in the enum's order.
 * compare judges one rule between two rows and gives a sign. keptIn walks the set and lets the
 * first rule that tells two rows apart decide between them.
 */
#include "results/KeepRules.h"

#include "common/FileMask.h"
#include "common/Text.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Word
{
    const char16_t* first; // the word of the preferred direction
    const char16_t* last;  // the word of the other direction
    bool takesValue;
};

// By kind.
const Word ruleWords[] = {{u"protected", u"unprotected", false},
                          {u"folder", u"not-folder", true},
                          {u"oldest", u"newest", false},
                          {u"shortest-path", u"longest-path", false},
                          {u"shallowest", u"deepest", false},
                          {u"name", u"not-name", true},
                          {u"disk-first", u"archive-first", false},
                          {u"largest-picture", u"smallest-picture", false}};

int depthOf(const QString& path)
{
    // The depth is the number of slashes: "/a/b/c.txt" has depth 3.
    return int(path.count(u'/'));
}

bool inFolder(const QString& path, const QString& folder)
{
    // The trailing slash stops "/data/photos" from matching "/data/photos2/x", and the folder
    // itself does not count as inside itself.
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    return path.startsWith(prefix);
}

// Negative when a is preferred, positive when b is.
int compare(const KeepRule& rule, const std::optional<FileMask>& mask, const KeepFacts& a, const KeepFacts& b)
{
    // byFlag gives -1 when only a has the preferred property, 1 when only b has it, and 0 when
    // both or neither do. byValue prefers the smaller value, so older dates and shorter paths win.
    const auto byFlag = [](bool preferA, bool preferB) { return int(preferB) - int(preferA); };
    const auto byValue = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
    int order = 0;
    switch (rule.kind) {
    case KeepRule::Protected:
        order = byFlag(a.isProtected, b.isProtected);
        break;
    case KeepRule::Folder:
        order = byFlag(inFolder(a.fullPath, rule.value), inFolder(b.fullPath, rule.value));
        break;
    case KeepRule::Modified:
        order = byValue(a.modified, b.modified);
        break;
    case KeepRule::PathLength:
        order = byValue(a.fullPath.size(), b.fullPath.size());
        break;
    case KeepRule::Depth:
        order = byValue(depthOf(a.fullPath), depthOf(b.fullPath));
        break;
    case KeepRule::Name: {
        const auto nameOf = [](const QString& full) { return full.mid(full.lastIndexOf(u'/') + 1); };
        // mask is dereferenced only for Name rules, and keptIn always supplies a compiled mask for
        // them.
        order = byFlag(mask->matches(nameOf(a.fullPath)), mask->matches(nameOf(b.fullPath)));
        break;
    }
    case KeepRule::DiskFile:
        order = byFlag(!a.member, !b.member);
        break;
    case KeepRule::Pixels:
        // The arguments are swapped so that the larger picture wins.
        order = byValue(b.pixels, a.pixels);
        break;
    }
    // Negating reverses the rule, so oldest becomes newest and inside the folder becomes outside
    // it.
    return rule.last ? -order : order;
}

} // namespace

KeepFacts KeepFacts::of(const ResultRow& row)
{
    // An invalid date counts as 0, so such a row ranks as the oldest. The cast makes the pixel
    // product 64-bit.
    return {row.fullPath, row.date.isValid() ? row.date.toMSecsSinceEpoch() : 0, row.isProtected, row.isArchiveMember,
            int64_t(row.pixelWidth) * row.pixelHeight};
}

QString KeepRule::word() const
{
    const Word& w = ruleWords[kind];
    const QString text = QString::fromUtf16(last ? w.last : w.first);
    // Example: Folder with last set and value "/x" gives "not-folder:/x".
    return w.takesValue ? text + u':' + value : text;
}

Result<KeepRule> KeepRule::fromWord(const QString& text)
{
    const QString word = text.trimmed();
    const qsizetype colon = word.indexOf(u':');
    // The text is split only at the first colon, so "folder:/a:b" keeps "/a:b" as its value.
    const QString head = colon < 0 ? word : word.left(colon);
    for (int kind = Protected; kind <= LastKind; ++kind) {
        const Word& w = ruleWords[kind];
        for (bool last : {false, true}) {
            if (head != QString::fromUtf16(last ? w.last : w.first))
                continue;
            KeepRule rule{Kind(kind), last, QString()};
            if (w.takesValue) {
                rule.value = colon < 0 ? QString() : word.mid(colon + 1);
                if (rule.value.isEmpty())
                    return Result<KeepRule>::failure(Text::tr("规则 %1 需要一个值: %1:...").arg(head));
                if (kind == Name) {
                    try {
                        // The mask is compiled here only to check it, so a bad mask is reported
                        // while parsing instead of when a set is ranked.
                        FileMask check(rule.value);
                    } catch (const FileMaskError& error) {
                        return Result<KeepRule>::failure(QString::fromUtf8(error.what()));
                    }
                }
            } else if (colon >= 0) {
                return Result<KeepRule>::failure(Text::tr("规则 %1 不带值").arg(head));
            }
            return rule;
        }
    }
    return Result<KeepRule>::failure(Text::tr("未知的规则: ") + word);
}

QString KeepRule::kindText(Kind kind)
{
    const QStringList texts = {Text::tr("受保护的文件夹"),
                               Text::tr("指定的文件夹"),
                               Text::tr("修改时间", "keep rule"),
                               Text::tr("路径长度"),
                               Text::tr("文件夹深度"),
                               Text::tr("文件名称符合"),
                               Text::tr("磁盘文件或存档中的文件"),
                               Text::tr("图片大小 (像素)")};
    // value returns an empty string for a kind outside the list.
    return texts.value(kind);
}

QString KeepRule::directionText(Kind kind, bool last)
{
    const QList<std::pair<QString, QString>> texts = {
        {Text::tr("受保护的优先"), Text::tr("不受保护的优先")},
        {Text::tr("在此文件夹中的优先"), Text::tr("不在此文件夹中的优先")},
        {Text::tr("最旧的优先"), Text::tr("最新的优先")},
        {Text::tr("最短的优先"), Text::tr("最长的优先")},
        {Text::tr("最浅的优先"), Text::tr("最深的优先")},
        {Text::tr("符合的优先"), Text::tr("不符合的优先")},
        {Text::tr("磁盘文件优先"), Text::tr("存档中的文件优先")},
        {Text::tr("最大的图片优先"), Text::tr("最小的图片优先")}};
    const auto& [first, other] = texts.value(kind);
    return last ? other : first;
}

QString KeepRule::description() const
{
    const QString text = kindText(kind) + u": "_s + directionText(kind, last);
    return value.isEmpty() ? text : text + u" ("_s + value + u')';
}

int KeepRules::keptIn(const QList<KeepFacts>& set) const
{
    if (set.isEmpty())
        return -1;
    QList<std::optional<FileMask>> masks;
    for (const KeepRule& rule : rules)
        masks.append(rule.kind == KeepRule::Name ? std::optional<FileMask>(FileMask(rule.value)) : std::nullopt);
    int best = 0;
    for (int i = 1; i < set.size(); ++i) {
        for (qsizetype r = 0; r < rules.size(); ++r) {
            // The row at i is compared with the best so far, and the first rule that separates
            // them decides. Example with oldest and dates [5, 3, 3]: row 1 beats row 0, and row 2
            // ties with row 1, so 1 stays and the earlier of two tied rows is kept.
            const int order = compare(rules[r], masks[r], set[i], set[best]);
            if (order != 0) {
                if (order < 0)
                    best = i;
                break;
            }
        }
    }
    return best;
}

Result<KeepRules> KeepRules::parse(const QString& text)
{
    KeepRules parsed;
    for (const QString& word : text.split(u',')) {
        // Empty pieces are skipped, so doubled or trailing commas are accepted.
        if (word.trimmed().isEmpty())
            continue;
        const Result<KeepRule> rule = KeepRule::fromWord(word);
        if (!rule)
            return Result<KeepRules>::failure(rule.error());
        parsed.rules.append(*rule);
    }
    if (parsed.rules.isEmpty())
        return Result<KeepRules>::failure(Text::tr("没有给出规则"));
    return parsed;
}

QStringList KeepRules::words() const
{
    QStringList list;
    for (const KeepRule& rule : rules)
        list.append(rule.word());
    return list;
}

QStringList KeepRules::allWords()
{
    QStringList list;
    for (const Word& w : ruleWords) {
        const QString value = w.takesValue ? u":"_s : QString();
        // Words that take a value get a trailing ":", for example "folder:" and "not-folder:".
        list << QString::fromUtf16(w.first) + value << QString::fromUtf16(w.last) + value;
    }
    return list;
}

QString KeepRules::wordHelp()
{
    QStringList list;
    for (const Word& w : ruleWords) {
        // Of the kinds that take a value, the Folder entry is found by its address and gets the
        // folder placeholder; any other kind that takes a value gets the mask placeholder.
        const QString value = w.takesValue
                                  ? (&w == &ruleWords[KeepRule::Folder] ? Text::tr(":文件夹") : Text::tr(":文件名掩码"))
                                  : QString();
        list.append(QString::fromUtf16(w.first) + value + Text::tr(" 或 ") + QString::fromUtf16(w.last) + value);
    }
    return list.join(u'\n');
}
