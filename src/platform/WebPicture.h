#pragma once

#include "platform/TaskScope.h"

#include <QImage>
#include <QQuickPaintedItem>

namespace tarnix {

class PictureLoader;

/// Shows the picture at a web address. The latest address wins; until it is `ready` the item is transparent, so that
/// a placeholder behind it shows.
class WebPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER source NOTIFY sourceChanged)
    Q_PROPERTY(QUrl fallbackSource MEMBER fallbackSource NOTIFY sourceChanged)
    Q_PROPERTY(bool crop MEMBER crop NOTIFY shapeChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY shapeChanged)
    Q_PROPERTY(bool ready READ Ready NOTIFY readyChanged)
    /// No picture came from either address, so that a screen can say so rather than wait.
    Q_PROPERTY(bool failed READ Failed NOTIFY readyChanged)

public:
    explicit WebPicture(QQuickItem* parent = nullptr);

    [[nodiscard]] bool Ready() const { return !image.isNull(); }
    [[nodiscard]] bool Failed() const { return failed; }
    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void shapeChanged();
    void readyChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

private:
    Task<> Load(PictureLoader& loader);
    void Show(const QImage& picture);
    void SetFailed(bool now);

    QUrl source;
    QUrl fallbackSource;
    bool crop = false;
    qreal radius = 0;
    QImage image;
    bool failed = false;
    QSize requested;
    std::optional<TaskScope> loading;
};

} // namespace tarnix
