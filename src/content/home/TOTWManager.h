#pragma once

#include "content/home/GroupCards.h"

namespace tarnix {

/// The featured and upcoming groups of a data bundle: their menu buttons, and what the home screen shows of them.
class TOTWManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// In file order, each a map of `name`, its `button`, and the `face` of its first card.
    Q_PROPERTY(QVariantList featured MEMBER featured NOTIFY changed)
    /// The same, last first.
    Q_PROPERTY(QVariantList upcoming MEMBER upcoming NOTIFY changed)
    /// The featured groups after the first, whose cards the carousel shows.
    Q_PROPERTY(QVariantList moreFeatured READ MoreFeatured NOTIFY changed)
    /// The cards of the first featured group.
    Q_PROPERTY(tarnix::CardList* carousel READ Carousel CONSTANT)

public:
    TOTWManager(const CardServices& services, GroupCards& groupCards, MainMenu& menu, Screen& groupScreen);

    /// A fault in the file is a `FeedError`, thrown after the groups before it have been built.
    void ParseTOTWXml(const QByteArray& xml);

    [[nodiscard]] CardList* Carousel() { return &carousel; }
    [[nodiscard]] QVariantList MoreFeatured() const { return featured.mid(1); }

signals:
    void changed();

private:
    void Build(const FeaturedGroups& groups);
    [[nodiscard]] QVariantMap InstantiateSpecialAgent(const TotwSubClass& group, MenuGroup section, qsizetype number);
    [[nodiscard]] CardFace TileFace(const TotwSubClass& group) const;

    const CardContext& context;
    GroupCards& groupCards;
    MainMenu& menu;
    Screen& groupScreen;
    Guarded<CardList> carousel;
    QVariantList featured;
    QVariantList upcoming;
};

} // namespace tarnix
