#include "tour/Tour.h"

#include "game_plan/FigureLabelPlacement.h"
#include "tools/sample_content/SampleContent.h"

#include <QScopedValueRollback>
#include <QTextDocument>

#include <algorithm>
#include <iostream>

namespace tarnix {

Tour::Tour()
    : contentDir(SAMPLE_DIR)
    , server([this](const QString& path) {
        const std::optional<QByteArray> body = SampleAnswer(contentDir, server.Address(), path);
        // The announcement comes only when a test skips ahead to it.
        return serve(path,
            {.body = body.value_or("").replace("<TimerSeconds>90<", "<TimerSeconds>9000<"),
                .status = body ? 200 : 404});
    })
{
    options.endpoints = {{"content", server.Address()}, {"backup", server.Address()}, {"player-site", server.Address()},
        {"video-archive", server.Address()}};
    options.dataDir = dataDir.path();
    // TOUR_SIZE=360x640 takes the whole tour on another screen.
    if (const QStringList size = qEnvironmentVariable("TOUR_SIZE").split('x'); size.size() == 2) {
        options.size = {size[0].toInt(), size[1].toInt()};
    }
    StoredSettings settings(DataFolder(dataDir.path()).SettingsFile("tarnix.ini"));
    settings.SetFlag("FirstTimeStart", false);
    // TOUR_LANGUAGE=Japanese and TOUR_THEME=1 take the tour in Japanese and in the dark theme. Tests find controls by
    // their object names, which are the same in every language, and compare texts through Tr().
    if (const QString language = qEnvironmentVariable("TOUR_LANGUAGE"); !language.isEmpty()) {
        settings.SetString("language", language);
    }
    if (const QString theme = qEnvironmentVariable("TOUR_THEME"); !theme.isEmpty()) {
        settings.SetInt("theme", theme.toInt());
    }
    settings.SetFlag(DesktopPushClient::permissionKey, true);
    ExpectError("XDG_RUNTIME_DIR");
    // Qt 6.4 says this when an error status arrives for a request that was just aborted.
    ExpectError("QNetworkReplyImplPrivate::error");
    // A list may be preparing rows beyond its edge just when a test quits.
    ExpectError("in the process of being created at engine destruction");
    ExpectError("This plugin does not support");
    // Qt 6.4's animation clock says this when it stops its driver after a wait had already stopped it (a QML timer
    // that runs while nothing moves stops the driver and waits on a timer of its own): its own bookkeeping, which
    // leaves the driver stopped as asked.
    ExpectError("QUnifiedTimer::stopAnimationDriver: driver is not running");
}

void Tour::Open()
{
    scene.reset();
    services.reset();
    services = std::make_unique<Services>(options);
    if (prepare) {
        prepare(*services);
    }
    scene = std::make_unique<Scene>(*services, options);
    Drive(scene->Window());
    Find("scene");
}

void Tour::WaitUntilReady()
{
    // The application's waits are skipped only while it waits, so that no later timer fires early.
    const QScopedValueRollback patient(skipPerMoment, Duration::zero());
    WaitFor("the content update", [this] {
        const LiveUpdate& live = scene->update.Live();
        if (scene->update.Panel().shown && scene->data.Databases().player.IsOpen()) {
            services->loop.Skip(std::chrono::milliseconds(250));
        }
        // The panel is up before it has begun to fade in.
        return !scene->update.Panel().shown && !IsShown("updatePanel") && !live.IsBusy();
    });
}

void Tour::Launch()
{
    Open();
    WaitUntilReady();
}

void Tour::OpenMenu()
{
    WaitUntilGone("sideMenu");
    if (IsShown("home")) {
        Tap("home > leading");
    } else {
        Drag({2, window->height() / 2}, {window->width() - 2, window->height() / 2});
    }
    Reveal("sideMenu");
}

void Tour::OpenFromMenu(const QString& button)
{
    OpenMenu();
    Tap("sideMenu > " + button);
    WaitUntilGone("sideMenu");
}

QString Tour::Shown(const QString& name, const QString& japName)
{
    return scene->settings.Localization().Shown(name, japName);
}

QString Tour::ShownName(PlayerId id)
{
    const auto name = [&](const char* column) {
        return scene->data.Databases()
            .player.QueryValue<QString>(QString("SELECT %1 FROM `player export` WHERE PlayerID = ?").arg(column), {id})
            .value();
    };
    return Shown(name("Name"), name("JapName"));
}

void Tour::Save(const QString& name)
{
    const QSize size = window->size();
    SavePicture(name);
    Resize(size.transposed());
    SavePicture(name + "-landscape");
    Resize(size);
    Settle();
}

void Tour::SavePicture(const QString& name)
{
    const QDir folder(qEnvironmentVariable("TOUR_PICTURES", PICTURE_DIR));
    EXPECT_TRUE(folder.mkpath(".") && Settle().save(folder.filePath(name + ".png")));
}

void Tour::ExpectApart(const QStringList& paths)
{
    // Players may still be on their way to their places.
    Settle();
    QList<std::pair<QString, QRectF>> areas;
    for (const QString& path : paths) {
        for (const QQuickItem* item : FindAll(path)) {
            areas.append({path, item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))});
        }
    }
    for (qsizetype i = 0; i < areas.size(); ++i) {
        for (qsizetype j = i + 1; j < areas.size(); ++j) {
            EXPECT_FALSE(areas[i].second.intersects(areas[j].second))
                << areas[i].first.toStdString() << " #" << i << " covers " << areas[j].first.toStdString() << " #" << j;
        }
    }
}

bool Tour::BrokenBetweenWords(const QString& shown, const QString& whole)
{
    const QStringList lines = shown.split('\n');
    if (lines.size() == 1) {
        return shown == whole;
    }
    if (lines.size() != 2 || lines[0].isEmpty() || lines[1].isEmpty()) {
        return false;
    }
    const QString joined = lines[0] + lines[1];
    return whole == lines[0] + ' ' + lines[1] || whole == lines[0] + QChar(0x3000) + lines[1]
        || (whole == joined && QStringView(u"・･=＝゠-‐").contains(lines[0].back()));
}

void Tour::ExpectFigureNamesWhole(const QString& path, const QStringList& names)
{
    for (const QQuickItem* label : FindAll(path)) {
        QTextDocument document;
        document.setHtml(label->property("label").toString());
        const QString text = document.toPlainText();
        EXPECT_TRUE(std::ranges::any_of(names, [&](const QString& name) { return text.startsWith(name + ' '); }))
            << text.toStdString() << " is cut";
        for (const QQuickItem* part : label->childItems()) {
            EXPECT_FALSE(part->property("truncated").toBool()) << text.toStdString() << " is cut";
            if (!part->isVisible() || !part->property("textFormat").isValid()) {
                continue;
            }
            // The lines as the label breaks them, none of the text item's own making.
            document.setHtml(part->property("text").toString());
            const QString shown = document.toPlainText();
            EXPECT_EQ(part->property("wrapMode").toInt(), 0) << text.toStdString() << " wraps";
            EXPECT_TRUE(BrokenBetweenWords(shown, text)) << shown.toStdString() << " breaks inside a word";
        }
    }
}

void Tour::ExpectFigureNamesPlaced(const QString& view, const QStringList& names, const QStringList& keepClear)
{
    const QQuickItem& area = Find(view);
    const QRectF bounds = area.mapRectToScene(area.boundingRect());
    // Every label, shown or not: those without a name still have a figure to keep clear of.
    QList<QQuickItem*> labels;
    for (QList<QQuickItem*> items {&Find(view)}; !items.isEmpty();) {
        QQuickItem* item = items.takeLast();
        if (item->objectName() == "figureName") {
            labels.append(item);
        }
        items.append(item->childItems());
    }
    QList<QRectF> figures;
    // The heads of `figures`, from which a name must read as its own figure's.
    QList<QRectF> heads;
    QList<std::pair<QQuickItem*, QRectF>> named;
    // The figure of each of `named`, and where its head lies in `heads`.
    QList<QRectF> own;
    QList<qsizetype> ownHead;
    for (QQuickItem* label : labels) {
        const auto* parent = label->parentItem();
        const QRectF figure = parent->mapRectToScene(label->property("figure").toRectF());
        if (label->property("headShown").toBool()) {
            figures.append(figure);
            heads.append(parent->mapRectToScene(label->property("head").toRectF()));
        }
        if (label->property("present").toBool()) {
            named.append({label, label->mapRectToScene(label->boundingRect())});
            own.append(figure);
            ownHead.append(heads.size() - 1);
        }
    }
    EXPECT_FALSE(named.isEmpty()) << view.toStdString();
    EXPECT_EQ(FindAll(view + " > figureName").size(), named.size()) << "a name is hidden in " << view.toStdString();
    ExpectFigureNamesWhole(view + " > figureName", names);
    QList<QRectF> cleared;
    for (const QString& path : keepClear) {
        for (const QQuickItem* item : FindAll(path)) {
            cleared.append(item->mapRectToScene(item->boundingRect()));
        }
    }
    constexpr qreal margin = FigureLabelPlacement::margin;
    // Less a little for the rounding of pixels.
    constexpr qreal apart = FigureLabelPlacement::figureGap - 0.5;
    const QRectF within = bounds.adjusted(margin, margin, -margin, -margin);
    const auto head = [](const QQuickItem* label) {
        return label->parentItem()->mapRectToScene(label->property("head").toRectF());
    };
    int away = 0;
    int misread = 0;
    qreal furthest = 0;
    for (qsizetype i = 0; i < named.size(); ++i) {
        const auto& [label, rect] = named[i];
        QTextDocument shown;
        shown.setHtml(label->property("label").toString());
        const std::string name = shown.toPlainText().toStdString();
        EXPECT_TRUE(label->isVisible()) << name << " is hidden";
        EXPECT_TRUE(within.contains(rect)) << name << " leaves " << view.toStdString() << " or touches its edge";
        for (qsizetype j = 0; j < i; ++j) {
            EXPECT_FALSE(rect.intersects(named[j].second)) << name << " covers another name";
        }
        for (const QRectF& figure : figures) {
            EXPECT_FALSE(rect.intersects(figure == own[i] ? figure : figure.adjusted(-apart, -apart, apart, apart)))
                << name << " covers a figure or stands as near another as its own";
        }
        const QLineF line = LabelLine(rect, head(label));
        for (qsizetype j = 0; j < named.size() && !label->property("beside").toBool(); ++j) {
            EXPECT_TRUE(j == i || !LineCrosses(line, named[j].second)) << name << "'s line crosses another name";
        }
        for (const QRectF& control : cleared) {
            EXPECT_FALSE(rect.intersects(control)) << name << " covers what it must leave clear";
        }
        const bool reads = ReadsAsOwn(rect, ownHead[i], heads);
        EXPECT_TRUE(reads) << name << " reads as another figure's";
        misread += reads ? 0 : 1;
        away += label->property("beside").toBool() ? 0 : 1;
        // A reader still takes a name three of its own heights off, with a line leading to it, for its figure's.
        const qreal distance = LabelDistance(rect, head(label));
        EXPECT_LE(distance, FigureLabelPlacement::readHeights * rect.height()) << name << " lies far from its head";
        furthest = std::max(furthest, distance / rect.height());
    }
    const QObject& spread = Find(view + " > figureNames");
    EXPECT_EQ(spread.property("forced").toInt(), 0) << "a name found no free place in " << view.toStdString();
    std::cout << view.toStdString() << " at " << window->width() << "x" << window->height() << ": " << named.size()
              << " names, " << away << " off their heads, " << misread << " reading as another's, the furthest "
              << furthest << " of its heights off, " << spread.property("forced").toInt()
              << " without a free place, at step "
              << (named.isEmpty() ? 0 : named.front().first->property("step").toInt()) << "\n";
}

void Tour::ExpectInWindow(const QString& path)
{
    const QQuickItem& item = Find(path);
    const QRectF area = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    EXPECT_TRUE(QRectF(QPointF(), window->size()).contains(area)) << path.toStdString() << " reaches out of the window";
}

void Tour::Idle()
{
    WindowDriver::Idle();
    services->loop.Skip(skipPerMoment);
}

void Tour::TearDown()
{
    if (HasFailure() && window) {
        // A test of a parameter is named "Test/parameter".
        SavePicture(QString("failed-")
            + QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-'));
    }
    scene.reset();
    for (const QString& message : UnexpectedMessages()) {
        ADD_FAILURE() << message.toStdString();
    }
}

QStringList Tour::UnexpectedMessages() const
{
    QStringList messages;
    for (const LogCapture::Entry& entry : log.Entries()) {
        const bool own = entry.category.startsWith("tarnix");
        const bool serious = entry.type == QtCriticalMsg || (entry.type == QtWarningMsg && !own);
        if (serious && std::ranges::none_of(expectedErrors, [&](const QString& e) { return entry.text.contains(e); })) {
            messages.append(entry.text);
        }
    }
    return messages;
}

} // namespace tarnix
