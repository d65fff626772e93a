/*
 * Unpacks and decodes the compressed country outlines, then answers geometric questions about
 * them. FromFile hands the bytes to Read, which uncompresses them and lets Parse pull numbers
 * through a Reader; a Damaged exception thrown on the way ends in Read as a log line and an empty
 * map. FlyTarget builds on MainRegion, which ranks regions by Area, and on Centroid.
 */
#include "teams_real_life/globe/WorldMap.h"

#include "teams_real_life/internal/TeamsLog.h"

#include <QDataStream>
#include <QFile>
#include <QtMath>

namespace tarnix {
namespace {

// Coordinates are stored as signed 16-bit fractions of their range: a longitude of 16384 gives
// 16384 / 32767 * 180, about 90 degrees.
constexpr double quantum = 32767;
constexpr double halfTurn = 180;
constexpr double quarterTurn = 90;

struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : stream(bytes)
    {
        // QDataStream reads big-endian by default, which would swap the bytes of the counts and
        // coordinates.
        stream.setByteOrder(QDataStream::LittleEndian);
    }

    template<class Number>
    Number Next()
    {
        Number value {};
        stream >> value;
        if (stream.status() != QDataStream::Ok) {
            throw Damaged("it ends too soon");
        }
        return value;
    }

    QByteArray Bytes(int count)
    {
        QByteArray bytes(count, Qt::Uninitialized);
        if (stream.readRawData(bytes.data(), count) != count) {
            throw Damaged("it ends too soon");
        }
        return bytes;
    }

    [[nodiscard]] bool AtEnd() const { return stream.atEnd(); }

private:
    QDataStream stream;
};

std::vector<CountryOutline> Parse(const QByteArray& raw)
{
    Reader reader(raw);
    if (reader.Bytes(4) != "TXC1") {
        throw Damaged("it is no outline file");
    }
    std::vector<CountryOutline> countries(reader.Next<quint16>());
    for (CountryOutline& country : countries) {
        country.name = QString::fromUtf8(reader.Bytes(reader.Next<quint8>()));
        country.regions.resize(reader.Next<quint16>());
        for (CountryOutline::Region& region : country.regions) {
            region.resize(reader.Next<quint16>());
            for (QPolygonF& ring : region) {
                const quint32 count = reader.Next<quint32>();
                // A point takes four bytes, so 400 bytes cannot hold more than 100 of them.
                // Checking before the reserve keeps a damaged count from asking for gigabytes.
                if (count > raw.size() / 4) {
                    throw Damaged("a ring is longer than the file");
                }
                ring.reserve(count);
                for (quint32 point = 0; point < count; ++point) {
                    // The longitude comes first in the stream, so it is read in a statement of its
                    // own.
                    const double lon = reader.Next<qint16>() / quantum * halfTurn;
                    ring.append({lon, reader.Next<qint16>() / quantum * quarterTurn});
                }
            }
        }
    }
    if (!reader.AtEnd()) {
        throw Damaged("it goes on after its last country");
    }
    return countries;
}

} // namespace

const QString WorldMap::resource = ":/teams_real_life/assets/countries.outlines";

WorldMap WorldMap::Read(const QByteArray& compressed)
{
    WorldMap map;
    try {
        const QByteArray raw = qUncompress(compressed);
        if (raw.isEmpty()) {
            throw Damaged("it cannot be uncompressed");
        }
        // Assigned only after a complete parse, so damage halfway leaves no partial list.
        map.countries = Parse(raw);
    } catch (const Damaged& damage) {
        qCWarning(teamsLog) << "The country outlines are damaged:" << damage.what();
    }
    return map;
}

WorldMap WorldMap::FromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(teamsLog) << "The country outlines cannot be read:" << file.errorString();
        return {};
    }
    return Read(file.readAll());
}

std::optional<int> WorldMap::IndexOf(const QString& name) const
{
    const auto found = std::ranges::find(countries, name, &CountryOutline::name);
    return found == countries.end() ? std::nullopt : std::optional(static_cast<int>(found - countries.begin()));
}

std::optional<int> WorldMap::MainRegion(int country) const
{
    if (!Has(country) || countries[country].regions.empty()) {
        return std::nullopt;
    }
    const auto& regions = countries[country].regions;
    // Only outer rings are compared, without subtracting holes; of equal regions the first wins.
    const auto largest = std::ranges::max_element(regions, std::less(),
        [](const CountryOutline::Region& region) { return region.empty() ? 0.0 : Area(region.front()); });
    return static_cast<int>(largest - regions.begin());
}

std::optional<QPointF> WorldMap::FlyTarget(int country) const
{
    const std::optional<int> region = MainRegion(country);
    if (!region || countries[country].regions[*region].empty()) {
        return std::nullopt;
    }
    return Centroid(countries[country].regions[*region].front());
}

// The shoelace sum, whose sign depends on the ring's direction, hence the absolute value. A square
// from longitude 0 to 10 and latitude 55 to 65 gives 100, which the cosine of its mean latitude 60
// halves to 50.
double Area(const QPolygonF& ring)
{
    double twice = 0;
    double latitudes = 0;
    for (qsizetype i = 0; i < ring.size(); ++i) {
        const QPointF& a = ring[i];
        const QPointF& b = ring[(i + 1) % ring.size()];
        twice += a.x() * b.y() - b.x() * a.y();
        latitudes += a.y();
    }
    const double meanLatitude = ring.isEmpty() ? 0 : latitudes / static_cast<double>(ring.size());
    return std::abs(twice) / 2 * std::cos(qDegreesToRadians(meanLatitude));
}

// Each edge's cross product weights the sum of its two ends. The square (0,0), (2,0), (2,2), (0,2)
// gives twice = 8 and sum = (24, 24), hence (1, 1). A reversed ring flips both signs and gives the
// same point.
QPointF Centroid(const QPolygonF& ring)
{
    double twice = 0;
    QPointF sum;
    for (qsizetype i = 0; i < ring.size(); ++i) {
        const QPointF& a = ring[i];
        const QPointF& b = ring[(i + 1) % ring.size()];
        const double cross = a.x() * b.y() - b.x() * a.y();
        twice += cross;
        sum += (a + b) * cross;
    }
    if (std::abs(twice) < 1e-12) {
        // A ring without area: the mean of its points.
        QPointF mean;
        for (const QPointF& point : ring) {
            mean += point;
        }
        return ring.isEmpty() ? QPointF() : mean / static_cast<double>(ring.size());
    }
    return sum / (3 * twice);
}

} // namespace tarnix
