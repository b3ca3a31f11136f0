/*
 * Builds a five-page export dialog on a stacked widget that the Back and Next buttons walk. All
 * values live in m_choices: showChoices copies them into the widgets, and takeChoices copies the
 * widgets back. Every button handler calls takeChoices first, so checks and page jumps see what is
 * on screen. Stored options are restored at construction. Leaving the first page restores the
 * chosen format's stored settings, and finishing saves options and format before accept. Next and
 * Back skip pages by format: XML goes from Fields straight to Framing, and print goes from Fields
 * straight to Output.
 */
#include "ui/ExportWizard.h"

#include "common/Prompter.h"
#include "common/Text.h"
#include "options/PropertyStore.h"
#include "tools/WizardParts.h"
#include "ui/FileIconProvider.h"
#include "ui/HelpWindow.h"
#include "ui/WindowSizing.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Marked here, looked up where they are shown: the table is built before the language is chosen.
const char* const pageTitles[] = {QT_TRANSLATE_NOOP("Text", "文件类型"), QT_TRANSLATE_NOOP("Text", "字段"),
                                  QT_TRANSLATE_NOOP("Text", "分隔符"), QT_TRANSLATE_NOOP("Text", "框架"),
                                  QT_TRANSLATE_NOOP("Text", "输出")};

// A bare page carrying an object name; the stacked widget takes ownership when the page is added.
QWidget* namedPage(const QString& name)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    return page;
}

QGroupBox* namedBox(const QString& name, const QString& title)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    return box;
}

// A group of radio buttons named after the group: RG_format_0, RG_format_1 ...
QGroupBox* radioGroup(const QString& name, const QString& title, const QStringList& captions, QButtonGroup*& buttons,
                      QWidget* owner)
{
    // Each button's id is its caption index, so checkedId() and check() map straight onto the
    // integer values kept in ExportChoices. The QButtonGroup is parented to owner, while the
    // buttons belong to the box's layout.
    QGroupBox* box = namedBox(name, title);
    auto* layout = new QVBoxLayout(box);
    buttons = new QButtonGroup(owner);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i]);
        button->setObjectName(name + u'_' + QString::number(i));
        layout->addWidget(button);
        buttons->addButton(button, int(i));
    }
    return box;
}

// An id with no button, such as -1 from a group left unchecked, leaves the group as it was instead
// of failing.
void check(QButtonGroup* group, int id)
{
    if (QAbstractButton* button = group->button(id))
        button->setChecked(true);
}

QPlainTextEdit* linesEdit(const QString& name)
{
    auto* edit = new QPlainTextEdit;
    edit->setObjectName(name);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setTabChangesFocus(true);
    // Four lines show what a frame holds; the window grows them when it grows.
    edit->setMinimumHeight(edit->fontMetrics().lineSpacing() * 4 + 2 * edit->frameWidth() + 8);
    // The vertical size hint is ignored, so the window's first height follows the explicit minimum
    // and any extra height goes to the edit.
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    return edit;
}

QStringList linesOf(const QPlainTextEdit* edit)
{
    const QString text = edit->toPlainText();
    // An empty box gives an empty list rather than a single empty line, so a cleared prefix or
    // suffix round-trips as no lines through join in showChoices.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// The documents folder, or the home folder where the person has none.
QString defaultExportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

ExportWizard::ExportWizard(PropertyStore& store, QWidget* parent) : QDialog(parent), m_store(store)
{
    setObjectName(u"TExportWizard"_s);
    setWindowTitle(Text::tr("导出/打印列表"));
    m_title = new QLabel;
    m_title->setObjectName(u"L_page"_s);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    // The pages are walked with the buttons: no tabs.
    m_pages = new QStackedWidget;
    m_pages->setObjectName(u"PageControl"_s);
    // The pages must be added in Page enum order, because showPage uses the enum value as the
    // stack index.
    m_pages->addWidget(buildFileTypePage());
    m_pages->addWidget(buildFieldsPage());
    m_pages->addWidget(buildDelimiterPage());
    m_pages->addWidget(buildFramingPage());
    m_pages->addWidget(buildOutputPage());

    m_back = new QPushButton(Text::tr("< 上一步(&B) "));
    m_next = new QPushButton(Text::tr(" 下一步(&N) >"));
    auto* cancel = new QPushButton(Text::tr("取消(&C)"));
    QHBoxLayout* buttons = WizardParts::buttonRow(m_back, m_next, cancel);
    connect(m_back, &QPushButton::clicked, this, &ExportWizard::back);
    connect(m_next, &QPushButton::clicked, this, &ExportWizard::next);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    // The stored options come in before showChoices fills the widgets from them; showPage then
    // sets the title, Back and focus.
    m_choices.restoreOptions(m_store);
    showChoices();
    showPage(FileType);
    keepMinimumHeightForWidth(this);
    // Wide enough for a path, not taller than the pages need.
    resize(std::max(sizeHint().width(), fontMetrics().averageCharWidth() * 100), minimumSizeHint().height());
}

QWidget* ExportWizard::buildFileTypePage()
{
    QWidget* page = namedPage(u"TS_filetype"_s);
    auto* layout = new QVBoxLayout(page);
    // The ids follow caption order, and begin and next compare them with
    // ExportChoices::MarkedRows.
    layout->addWidget(radioGroup(u"RG_exselect"_s, Text::tr("要导出的文件信息"),
                                 {Text::tr("所有文件"), Text::tr("选中的文件")}, m_rows, this));
    // The ids follow caption order and are compared with ExportSettings::Xml and
    // ExportSettings::Print, so this order must match those values.
    layout->addWidget(radioGroup(u"RG_format"_s, Text::tr("输出格式"),
                                 {Text::tr("分隔的文本文件 (用于数据库或电子表格)"), Text::tr("HTML 文档 (网页)"),
                                  Text::tr("XML 文档"), Text::tr("用于其它程序的 BAT 文件或列表文件"),
                                  Text::tr("用于打印的网页格式")},
                                 m_format, this));
    QGroupBox* sort = radioGroup(u"RG_exsort"_s, Text::tr("排序"),
                                 {Text::tr("已查看序号"), Text::tr("组号"), Text::tr("完整路径")}, m_sort, this);
    // The sort group is still shown and read through m_sort, so its stored value passes through
    // unchanged while the person cannot see or change it.
    sort->setEnabled(false);
    sort->setVisible(false);
    layout->addWidget(sort);
    layout->addStretch(1);
    return page;
}

QWidget* ExportWizard::buildFieldsPage()
{
    QWidget* page = namedPage(u"TS_fields"_s);
    QGroupBox* box = namedBox(u"GB_fields"_s, Text::tr("要导出的字段"));
    auto* grid = new QGridLayout(box);
    const QList<ExportField>& fields = exportFields();
    // Half is rounded up, and the fields fill column 0 top to bottom, then column 1. With 7
    // fields, half is 4: fields 0 to 3 take rows 0 to 3 of column 0, and fields 4 to 6 take rows 0
    // to 2 of column 1.
    const int half = int(fields.size() + 1) / 2;
    for (int i = 0; i < fields.size(); ++i) {
        auto* field = new QCheckBox(fields[i].text());
        field->setObjectName(QString::fromUtf16(fields[i].name));
        grid->addWidget(field, i % half, i / half);
        // The index in m_fields matches the exportFields() order and the index in
        // m_choices.fields, which showChoices and takeChoices rely on.
        m_fields.append(field);
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch(1);
    return page;
}

QWidget* ExportWizard::buildDelimiterPage()
{
    QWidget* page = namedPage(u"TS_delimiter"_s);
    QGroupBox* headerBox = namedBox(u"GB_header"_s, Text::tr("标题"));
    m_fieldNames = new QCheckBox(Text::tr("以适当的字段名称作为标题行"));
    m_fieldNames->setObjectName(u"CB_exfieldnames"_s);
    (new QVBoxLayout(headerBox))->addWidget(m_fieldNames);

    QGroupBox* delimiterBox = namedBox(u"GB_delimiter"_s, Text::tr("字段分隔符"));
    m_delimiter = new QButtonGroup(this);
    auto* grid = new QGridLayout(delimiterBox);
    const QList<std::pair<QString, QString>> buttons = {{u"RB_deltab"_s, Text::tr("制表符")},
                                                        {u"RB_delcomma"_s, Text::tr("逗号")},
                                                        {u"RB_delsemicolon"_s, Text::tr("分号")},
                                                        {u"RB_delother"_s, Text::tr("其它字符/字串:")}};
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = new QRadioButton(buttons[i].second);
        button->setObjectName(buttons[i].first);
        // The ids are 0 to 3 in list order and are kept in ExportChoices::delimiter.
        m_delimiter->addButton(button, i);
        grid->addWidget(button, i, 0);
    }
    m_otherDelimiter = new QLineEdit;
    m_otherDelimiter->setObjectName(u"Fdelother"_s);
    // The edit goes on the row of ExportChoices::Other, which lines up with the "other" button
    // only while Other equals that button's id.
    grid->addWidget(m_otherDelimiter, ExportChoices::Other, 1);
    grid->setColumnStretch(1, 1);
    // textEdited fires only on typing, not on setText, so showChoices filling the edit never
    // changes the chosen delimiter.
    connect(m_otherDelimiter, &QLineEdit::textEdited, this, [this] { check(m_delimiter, ExportChoices::Other); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(headerBox);
    layout->addWidget(delimiterBox);
    layout->addStretch(1);
    return page;
}

QWidget* ExportWizard::buildFramingPage()
{
    QWidget* page = namedPage(u"TS_framing"_s);
    QGroupBox* box = namedBox(u"GB_framing"_s, Text::tr("框架字符串"));
    m_prefix = linesEdit(u"Mexprefix"_s);
    m_line = new QLineEdit;
    m_line->setObjectName(u"Fexline"_s);
    m_postfix = linesEdit(u"Mexpostfix"_s);
    auto* grid = new QGridLayout(box);
    // The buddy lets each label's & shortcut move focus to its edit.
    const auto label = [](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(Text::tr("数据前缀(&P)"), m_prefix), 0, 0, Qt::AlignTop);
    grid->addWidget(m_prefix, 0, 1);
    grid->addWidget(label(Text::tr("每一行的格式(&L)"), m_line), 1, 0);
    grid->addWidget(m_line, 1, 1);
    grid->addWidget(label(Text::tr("数据后缀(&S):"), m_postfix), 2, 0, Qt::AlignTop);
    grid->addWidget(m_postfix, 2, 1);
    grid->setColumnStretch(1, 1);
    auto* placeholders = new QLabel(Text::tr("%DATA%: 一行的数据；%CLASS%: 行的类别 (header, set1-set4, none)；"
                                             "%SHPATH%: 供 sh 使用的带引号的完整路径 (脚本)；"
                                             "字段分隔符中的 %ALIGN%: 下一个字段的对齐类别。"));
    placeholders->setObjectName(u"L_placeholders"_s);
    placeholders->setWordWrap(true);
    auto* loadTemplate = new QPushButton(Text::tr("载入此格式的模板(&T)"));
    loadTemplate->setObjectName(u"B_template"_s);
    // As a button that is not auto-default, it never takes over Return while it has focus, so
    // Return still reaches Next.
    loadTemplate->setAutoDefault(false);
    loadTemplate->setToolTip(Text::tr("用此格式的现成模板替换前缀、每一行的格式、后缀和分隔符"));
    connect(loadTemplate, &QPushButton::clicked, this, &ExportWizard::loadTemplate);
    auto* templateRow = new QHBoxLayout;
    templateRow->addWidget(loadTemplate);
    templateRow->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(box, 1);
    layout->addWidget(placeholders);
    layout->addLayout(templateRow);
    return page;
}

QWidget* ExportWizard::buildOutputPage()
{
    QWidget* page = namedPage(u"TS_output"_s);
    QGroupBox* fileBox = namedBox(u"GB_output"_s, Text::tr("要输出的文件名"));
    m_path = new QLineEdit;
    m_path->setObjectName(u"Fexlabel"_s);
    auto* choose = new QToolButton;
    choose->setObjectName(u"SB_export"_s);
    choose->setText(u"..."_s);
    choose->setToolTip(Text::tr("选择输出文件名"));
    connect(choose, &QToolButton::clicked, this, &ExportWizard::chooseOutputFile);
    auto* fileRow = new QHBoxLayout(fileBox);
    fileRow->addWidget(m_path, 1);
    fileRow->addWidget(choose);

    auto* choices = new QHBoxLayout;
    // The ids follow caption order; next compares the chosen one with ExportChoices::AskFirst.
    choices->addWidget(radioGroup(u"RG_exexists"_s, Text::tr("如果文件已经存在"),
                                  {Text::tr("替换之前警告"), Text::tr("替换"), Text::tr("附加在后面")}, m_existing,
                                  this));
    choices->addWidget(radioGroup(
        u"RG_exafter"_s, Text::tr("导出后"),
        {Text::tr("显示信息对话框"), Text::tr("在文字编辑器中查看文件"), Text::tr("用默认的应用程序打开文件")}, m_after,
        this));
    auto* hint = new QLabel(Text::tr("输入文件名和选择，然后按下一步完成并导出文件"));
    hint->setObjectName(u"L_finish"_s);
    hint->setWordWrap(true);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(fileBox);
    layout->addLayout(choices);
    layout->addWidget(hint);
    layout->addStretch(1);
    return page;
}

bool ExportWizard::run(int markedCount, bool print)
{
    // The result is true only when next reaches accept on the Output page; Cancel, Esc and closing
    // all give false.
    begin(markedCount, print);
    return exec() == QDialog::Accepted;
}

void ExportWizard::begin(int markedCount, bool print)
{
    // A kept wizard starts each export as rejected, so an earlier accept is not reported when
    // begin runs without exec.
    setResult(QDialog::Rejected);
    m_markedCount = markedCount;
    // With more than one marked row, the marked rows are preselected; with 0 or 1 the restored
    // choice stays.
    if (markedCount > 1)
        check(m_rows, ExportChoices::MarkedRows);
    if (print)
        check(m_format, ExportSettings::Print);
    // Every export starts on the first page, even though the wizard lives across exports.
    showPage(FileType);
}

int ExportWizard::page() const
{
    return m_pages->currentIndex();
}

void ExportWizard::showPage(int page)
{
    m_pages->setCurrentIndex(page);
    // The title is translated here at show time, with the page value as the index into pageTitles;
    // the "5" assumes five entries.
    m_title->setText(Text::tr("第 %1 步，共 5 步: %2").arg(page + 1).arg(Text::tr(pageTitles[page])));
    m_back->setEnabled(page != FileType);
    // Return goes on to the next page: never from inside a box of several lines, where it
    // would add a line to the frame.
    QWidget* focus = page == Framing  ? static_cast<QWidget*>(m_line)
                     : page == Output ? static_cast<QWidget*>(m_path)
                                      : static_cast<QWidget*>(m_next);
    focus->setFocus();
    // The last export's name, selected whole: a name typed replaces it instead of running into it.
    if (page == Output)
        m_path->selectAll();
}

void ExportWizard::next()
{
    // The widgets are read first so the checks below see the current entries, not the values from
    // the last page change.
    takeChoices();
    const int format = m_choices.format;
    switch (page()) {
    case FileType:
        // Choosing marked rows with nothing marked keeps the person on the first page.
        if (m_choices.rows == ExportChoices::MarkedRows && m_markedCount == 0) {
            showError(Text::tr("在列表中没有选定文件。\r\n勾选 \"所有文件\" 或选择首先你要保持信息的文件。"));
            return;
        }
        // The chosen format's stored settings go over the current ones. showChoices must follow,
        // or the next takeChoices would overwrite them with the old widget contents.
        m_choices.restoreFormat(m_store);
        // The folder the save dialog opens: the person's documents, not a folder of the program's.
        if (m_choices.initialFolder.isEmpty() || !QFileInfo(m_choices.initialFolder).isDir())
            m_choices.initialFolder = defaultExportFolder();
        showChoices();
        showPage(Fields);
        return;
    case Fields:
        // At least one field box must be checked.
        if (!m_choices.fields.contains(true)) {
            showError(Text::tr("没有选择内容，请至少勾选一个然后继续。"));
            return;
        }
        // XML skips the delimiter page and print skips both the delimiter and framing pages; every
        // other format goes on to Delimiter.
        showPage(format == ExportSettings::Xml ? Framing : format == ExportSettings::Print ? Output : Delimiter);
        return;
    case Delimiter:
    case Framing:
        // Delimiter leads to Framing, and Framing leads to Output.
        showPage(page() + 1);
        return;
    case Output:
        break;
    }
    // Only the Output page falls through to here; the other pages returned above.
    if (m_choices.path.isEmpty()) {
        showError(Text::tr("请输入输出文件名！"));
        m_path->setFocus();
        return;
    }
    // Said while the name can still be mended; the program's own print file gets its folder
    // when it is written.
    if (m_choices.path != ExportChoices::defaultPrintFile()) {
        if (const QString problem = exportPathProblem(m_choices.path); !problem.isEmpty()) {
            showError(exportErrorText(m_choices.path, problem));
            m_path->setFocus();
            return;
        }
    }
    // The question is asked only when the file exists and the existing-file choice is AskFirst.
    // Answering no keeps the wizard open with focus on the name.
    if (QFileInfo::exists(m_choices.path) && m_choices.existing == ExportChoices::AskFirst &&
        !askWarning(Text::tr("此文件已经存在。你要替换它吗？"))) {
        m_path->setFocus();
        return;
    }
    // Options and the format's settings are both saved before accept, so the next export restores
    // them.
    m_choices.saveOptions(m_store);
    m_choices.saveFormat(m_store);
    accept();
}

void ExportWizard::back()
{
    takeChoices();
    const int format = m_choices.format;
    // The default step is one page back; the next line mirrors the skips that next makes for XML
    // and print.
    int to = page() - 1;
    if ((page() == Framing && format == ExportSettings::Xml) || (page() == Output && format == ExportSettings::Print))
        to = Fields;
    // On the first page the step gives -1, and nothing happens.
    if (to < FileType)
        return;
    // Going back to the first page saves this format's settings; otherwise Next would restore the
    // older stored ones over the edits, through restoreFormat.
    if (to == FileType)
        m_choices.saveFormat(m_store);
    showPage(to);
}

void ExportWizard::showChoices()
{
    check(m_rows, m_choices.rows);
    check(m_format, m_choices.format);
    check(m_sort, m_choices.sort);
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setChecked(m_choices.fields[i]);
    m_fieldNames->setChecked(m_choices.fieldNames);
    check(m_delimiter, m_choices.delimiter);
    m_otherDelimiter->setText(m_choices.otherDelimiter);
    m_prefix->setPlainText(m_choices.prefix.join(u'\n'));
    m_line->setText(m_choices.lineTemplate);
    // The cursor goes to position 0 so the start of a long template or path is what shows.
    m_line->setCursorPosition(0);
    m_postfix->setPlainText(m_choices.postfix.join(u'\n'));
    m_path->setText(m_choices.path);
    m_path->setCursorPosition(0);
    check(m_existing, m_choices.existing);
    check(m_after, m_choices.after);
}

void ExportWizard::takeChoices()
{
    // checkedId gives -1 when no button in a group is checked.
    m_choices.rows = m_rows->checkedId();
    m_choices.format = m_format->checkedId();
    m_choices.sort = m_sort->checkedId();
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        m_choices.fields[i] = m_fields[i]->isChecked();
    m_choices.fieldNames = m_fieldNames->isChecked();
    m_choices.delimiter = m_delimiter->checkedId();
    m_choices.otherDelimiter = m_otherDelimiter->text();
    m_choices.prefix = linesOf(m_prefix);
    m_choices.lineTemplate = m_line->text();
    m_choices.postfix = linesOf(m_postfix);
    QString path = m_path->text().trimmed();
    // A bare name goes where the save dialog would put it.
    if (!path.isEmpty() && QFileInfo(path).isRelative())
        path = QDir(m_choices.initialFolder.isEmpty() ? defaultExportFolder() : m_choices.initialFolder).filePath(path);
    m_choices.path = path;
    m_choices.existing = m_existing->checkedId();
    m_choices.after = m_after->checkedId();
}

void ExportWizard::chooseOutputFile()
{
    // The widgets are read first so the filter and folder follow the current format and path.
    takeChoices();
    const QString extension = exportExtension(ExportSettings::Format(m_choices.format));
    QFileDialog dialog(this, Text::tr("导出列表到文本文件:"));
    dialog.setObjectName(u"SD_export"_s);
    // Qt's own dialog opens at a size made for small fonts.
    dialog.resize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 30);
    dialog.setIconProvider(FileIconProvider::shared());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Overwriting is asked about later, in next, according to the existing-file choice rather than
    // by the dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = {Text::tr("文本文件 (*.txt)"),  Text::tr("网页 (*.htm *.html)"),
                                 Text::tr("XML 文档 (*.xml)"),  Text::tr("列表文件 (*.lst)"),
                                 Text::tr("Shell 脚本 (*.sh)"), Text::tr("Bat 文件 (*.bat)"),
                                 Text::tr("所有文件 (*)")};
    dialog.setNameFilters(filters);
    for (const QString& filter : filters) {
        // The extension must be followed by ')' or ' ', so "htm" matches "(*.htm *.html)" through
        // "*.htm " and does not match a longer extension that merely starts with it.
        if (filter.contains(u"*."_s + extension + u')') || filter.contains(u"*."_s + extension + u' ')) {
            dialog.selectNameFilter(filter);
            break;
        }
    }
    // The suffix is added to a name typed without an extension.
    dialog.setDefaultSuffix(extension);
    dialog.setDirectory(m_choices.initialFolder);
    // A path already entered overrides initialFolder and preselects its file name.
    if (!m_choices.path.isEmpty()) {
        dialog.setDirectory(QFileInfo(m_choices.path).absolutePath());
        dialog.selectFile(QFileInfo(m_choices.path).fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().first();
    // A name whose folder does not exist is refused, and the path is left unchanged.
    if (!QFileInfo(QFileInfo(chosen).absolutePath()).isDir()) {
        showError(Text::tr("文件夹不存在: ") + QFileInfo(chosen).absolutePath());
        return;
    }
    // Only the text is set here; m_choices.path picks it up at the next takeChoices.
    m_path->setText(chosen);
    // Later dialogs and relative names start from this folder.
    m_choices.initialFolder = QFileInfo(chosen).absolutePath();
}

void ExportWizard::loadTemplate()
{
    takeChoices();
    // The widgets are read first so edits outside the template's fields survive. showChoices then
    // shows the template that replaced the prefix, line, suffix and delimiter.
    m_choices.loadTemplate();
    showChoices();
}

void ExportWizard::keyPressEvent(QKeyEvent* event)
{
    // F1 opens the export help. Every other key goes to QDialog, which handles Esc and Return.
    if (event->key() == Qt::Key_F1) {
        showHelpTopic(u"Export"_s);
        return;
    }
    QDialog::keyPressEvent(event);
}
