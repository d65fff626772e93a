#pragma once

#include <QPolygonF>
#include <QString>

#include <optional>
#include <vector>

namespace tarnix {

/// One country of the globe. Points are longitude and latitude in degrees.
struct CountryOutline {
    /// A polygon: its outer ring first, then its holes.
    using Region = std::vector<QPolygonF>;

    QString name;
    std::vector<Region> regions;
};

/// The countries of the world as the outline file delivers them, whose order gives their indexes.
class WorldMap {
public:
    /// The outlines that the application carries.
    static const QString resource;

    /// An empty map, with a log line, when the data is damaged.
    [[nodiscard]] static WorldMap Read(const QByteArray& compressed);
    [[nodiscard]] static WorldMap FromResource() { return FromFile(resource); }
    [[nodiscard]] static WorldMap FromFile(const QString& path);

    [[nodiscard]] const std::vector<CountryOutline>& Countries() const { return countries; }
    [[nodiscard]] bool IsEmpty() const { return countries.empty(); }
    [[nodiscard]] std::optional<int> IndexOf(const QString& name) const;
    [[nodiscard]] bool Has(int country) const { return country >= 0 && country < std::ssize(countries); }
    /// The largest polygon; nothing for an unknown country or one without regions.
    [[nodiscard]] std::optional<int> MainRegion(int country) const;
    /// The centre of the main region, as longitude and latitude, at which the globe looks to show the country.
    [[nodiscard]] std::optional<QPointF> FlyTarget(int country) const;

private:
    std::vector<CountryOutline> countries;
};

/// In square degrees, narrowed by the cosine of the latitude so that regions near the poles do not count double.
[[nodiscard]] double Area(const QPolygonF& ring);
[[nodiscard]] QPointF Centroid(const QPolygonF& ring);

} // namespace tarnix
