#include "engine/PictureLikeness.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace PictureLikeness {

namespace {

constexpr int side = 32; // the grey image the frequencies are taken from
constexpr int band = 8;  // the frequencies kept in each direction, after the constant one

// cos((2x + 1) u pi / 64) for the frequencies 1..8 (u - 1) and the positions 0..31.
const std::array<std::array<double, side>, band>& cosines()
{
    static const auto table = [] {
        std::array<std::array<double, side>, band> t{};
        for (int u = 0; u < band; ++u)
            for (int x = 0; x < side; ++x)
                t[size_t(u)][size_t(x)] = std::cos((2 * x + 1) * (u + 1) * std::numbers::pi / (2 * side));
        return t;
    }();
    return table;
}

// A tree over the Hamming distance (a BK-tree): every child of a node lies at the distance its
// edge names, so a search within r of a hash at distance d from a node follows only the edges
// from d - r to d + r.
class DistanceTree
{
public:
    void add(uint64_t hash, size_t item)
    {
        if (m_nodes.empty()) {
            m_nodes.push_back({hash, {item}, {}});
            return;
        }
        size_t at = 0;
        for (;;) {
            const int d = distance(m_nodes[at].hash, hash);
            if (d == 0) {
                m_nodes[at].items.push_back(item);
                return;
            }
            const auto& children = m_nodes[at].children;
            const auto child =
                std::find_if(children.begin(), children.end(), [d](const auto& c) { return c.first == d; });
            if (child == children.end()) {
                m_nodes[at].children.emplace_back(d, uint32_t(m_nodes.size()));
                m_nodes.push_back({hash, {item}, {}});
                return;
            }
            at = child->second;
        }
    }
    // f(item, distance) for every item within radius of hash.
    template <typename F> void within(uint64_t hash, int radius, F f) const
    {
        if (m_nodes.empty())
            return;
        std::vector<uint32_t> stack{0};
        while (!stack.empty()) {
            const Node& node = m_nodes[stack.back()];
            stack.pop_back();
            const int d = distance(node.hash, hash);
            if (d <= radius)
                for (size_t item : node.items)
                    f(item, d);
            for (const auto& [edge, child] : node.children)
                if (edge >= d - radius && edge <= d + radius)
                    stack.push_back(child);
        }
    }

private:
    struct Node
    {
        uint64_t hash;
        std::vector<size_t> items;
        std::vector<std::pair<int, uint32_t>> children;
    };
    std::vector<Node> m_nodes;
};

} // namespace

uint64_t hashOf(const QImage& image, int* detail)
{
    // Premultiplied, so a transparent pixel adds only the white behind it.
    const QImage small = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::array<std::array<double, side>, side> grey{};
    for (int y = 0; y < side; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(small.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            const QRgb p = line[x];
            const int white = 255 - qAlpha(p);
            grey[size_t(y)][size_t(x)] =
                0.299 * (qRed(p) + white) + 0.587 * (qGreen(p) + white) + 0.114 * (qBlue(p) + white);
        }
    }
    // The two-dimensional DCT, only at the 8 by 8 lowest frequencies above the constant one:
    // first along each row, then down the columns.
    const auto& cs = cosines();
    std::array<std::array<double, band>, side> rows{};
    for (int y = 0; y < side; ++y)
        for (int u = 0; u < band; ++u) {
            double sum = 0;
            for (int x = 0; x < side; ++x)
                sum += grey[size_t(y)][size_t(x)] * cs[size_t(u)][size_t(x)];
            rows[size_t(y)][size_t(u)] = sum;
        }
    std::array<double, band * band> coefficients{};
    for (int v = 0; v < band; ++v)
        for (int u = 0; u < band; ++u) {
            double sum = 0;
            for (int y = 0; y < side; ++y)
                sum += rows[size_t(y)][size_t(u)] * cs[size_t(v)][size_t(y)];
            coefficients[size_t(v * band + u)] = sum;
        }
    // A bit for each coefficient above the median: half the bits are set, whatever the
    // picture's contrast or brightness.
    std::array<double, band* band> sorted = coefficients;
    std::nth_element(sorted.begin(), sorted.begin() + band * band / 2, sorted.end());
    const double upper = sorted[band * band / 2];
    const double lower = *std::max_element(sorted.begin(), sorted.begin() + band * band / 2);
    const double median = (lower + upper) / 2;
    uint64_t hash = 0;
    for (size_t i = 0; i < coefficients.size(); ++i)
        if (coefficients[i] > median)
            hash |= uint64_t(1) << i;
    if (detail) {
        // A pattern of amplitude a grey levels gives a coefficient of about a * side * side / 4.
        double squares = 0;
        for (double c : coefficients)
            squares += c * c;
        const double amplitude = std::sqrt(squares / double(coefficients.size())) / (side * side / 4);
        *detail = int(std::min(amplitude * 100, 1e6));
    }
    return hash;
}

Result<PicturePrint> printOf(QIODevice& device)
{
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // A reader that scales while it decodes (JPEG, by 1/2, 1/4 or 1/8 inside the decoder) is
    // asked for the smallest size that still keeps 64 pixels a side; the others decode whole.
    if (stored.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        int factor = 1;
        while (factor < 8 && stored.width() / (factor * 2) >= 64 && stored.height() / (factor * 2) >= 64)
            factor *= 2;
        if (factor > 1)
            reader.setScaledSize(QSize(stored.width() / factor, stored.height() / factor));
    }
    const QImage image = reader.read();
    if (image.isNull())
        return Result<PicturePrint>::failure(reader.errorString());
    PicturePrint print;
    print.hash = hashOf(image, &print.detail);
    QSize shown = stored.isValid() ? stored : image.size();
    if (stored.isValid() && (reader.transformation() & QImageIOHandler::TransformationRotate90))
        shown.transpose();
    print.width = shown.width();
    print.height = shown.height();
    return print;
}

Result<PicturePrint> printOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<PicturePrint>::failure(file.errorString());
    return printOf(file);
}

bool isPictureName(const QString& name)
{
    static const QSet<QString> suffixes = [] {
        QSet<QString> s;
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            s.insert(QString::fromLatin1(format).toLower());
        // Drawings made of shapes have no pixels of their own to compare.
        s.remove(QStringLiteral("svg"));
        s.remove(QStringLiteral("svgz"));
        return s;
    }();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && suffixes.contains(name.mid(dot + 1).toLower());
}

std::vector<LikeSet> likeSets(const std::vector<Picture>& pictures, int maxDistance)
{
    // Largest first: a picture is a reference only before every smaller one.
    std::vector<size_t> order(pictures.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Picture& pa = pictures[a];
        const Picture& pb = pictures[b];
        if (pa.print.pixels() != pb.print.pixels())
            return pa.print.pixels() > pb.print.pixels();
        return pa.bytes > pb.bytes;
    });
    std::vector<size_t> rank(pictures.size());
    DistanceTree tree;
    for (size_t r = 0; r < order.size(); ++r) {
        rank[order[r]] = r;
        tree.add(pictures[order[r]].print.hash, order[r]);
    }
    std::vector<char> taken(pictures.size(), 0);
    std::vector<LikeSet> sets;
    std::vector<std::pair<int, size_t>> near; // (distance, rank)
    for (size_t reference : order) {
        if (taken[reference])
            continue;
        taken[reference] = 1;
        near.clear();
        tree.within(pictures[reference].print.hash, maxDistance, [&](size_t item, int d) {
            if (!taken[item])
                near.emplace_back(d, rank[item]);
        });
        if (near.empty())
            continue;
        std::sort(near.begin(), near.end());
        LikeSet set;
        set.reference = reference;
        for (const auto& [d, r] : near) {
            taken[order[r]] = 1;
            set.members.push_back(order[r]);
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

} // namespace PictureLikeness
