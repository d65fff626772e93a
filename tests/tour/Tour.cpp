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

Tour::FigureNames Tour::FigureNamesShown(const QString& view, const QStringList& keepClear)
{
    const QQuickItem& area = Find(view);
    FigureNames shown;
    shown.bounds = area.mapRectToScene(area.boundingRect());
    // Every label, shown or not: those without a name still have a figure to keep clear of.
    QList<QQuickItem*> labels;
    for (QList<QQuickItem*> items {&Find(view)}; !items.isEmpty();) {
        QQuickItem* item = items.takeLast();
        if (item->objectName() == "figureName") {
            labels.append(item);
        }
        items.append(item->childItems());
    }
    for (QQuickItem* label : labels) {
        const auto* parent = label->parentItem();
        const QRectF figure = parent->mapRectToScene(label->property("figure").toRectF());
        if (label->property("headShown").toBool()) {
            shown.figures.append(figure);
            // A figure without a name stands for a head whole, head to feet, as it does for the labels.
            const QRectF head = parent->mapRectToScene(label->property("head").toRectF());
            shown.heads.append(label->property("present").toBool() ? head : figure);
            shown.drawnHeads.append(head);
        }
        if (label->property("present").toBool()) {
            QTextDocument text;
            text.setHtml(label->property("label").toString());
            shown.named.append({label, text.toPlainText().toStdString(), label->mapRectToScene(label->boundingRect()),
                shown.heads.size() - 1, label->property("beside").toBool()});
        }
    }
    for (const QString& path : keepClear) {
        for (const QQuickItem* item : FindAll(path)) {
            shown.cleared.append(item->mapRectToScene(item->boundingRect()));
        }
    }
    shown.relaxed = Find(view + " > figureNames").property("relaxed").toBool();
    return shown;
}

QStringList Tour::FigureNameFaults(const FigureNames& shown, bool moving)
{
    QStringList faults;
    const auto fault = [&faults](const std::string& text) { faults.append(QString::fromStdString(text)); };
    constexpr qreal margin = FigureLabelPlacement::margin;
    // Less a little for the rounding of pixels.
    constexpr qreal apart = FigureLabelPlacement::figureGap - 0.5;
    // Under the relaxed rules names may touch, but not overlap.
    const qreal namesApart = shown.relaxed ? 0 : FigureLabelPlacement::labelGap - 0.25;
    const QRectF within = shown.bounds.adjusted(margin, margin, -margin, -margin);
    const auto& named = shown.named;
    for (qsizetype i = 0; i < named.size(); ++i) {
        const FigureNames::Named& label = named[i];
        const std::string& name = label.name;
        const QRectF& rect = label.rect;
        const QRectF& head = shown.heads[label.head];
        // A figure that stands over another's head: no name reads as either's alone, and no line keeps off the other.
        const auto covered = [&](qsizetype at) { return at != label.head && shown.heads[at].intersects(head); };
        bool alone = true;
        for (qsizetype at = 0; at < shown.heads.size(); ++at) {
            alone = alone && !covered(at);
        }
        if (!label.item->isVisible()) {
            fault(name + " is hidden");
        }
        if (!within.contains(rect)) {
            fault(name + " leaves the view or touches its edge");
        }
        for (qsizetype j = 0; j < i; ++j) {
            if (rect.adjusted(-namesApart, -namesApart, namesApart, namesApart).intersects(named[j].rect)) {
                fault(name + " covers or touches " + named[j].name);
            }
        }
        for (qsizetype at = 0; at < shown.figures.size(); ++at) {
            const QRectF& figure = shown.figures[at];
            if (rect.intersects(at == label.head ? figure : figure.adjusted(-apart, -apart, apart, apart))) {
                fault(name + " covers a figure or stands as near another as its own");
            }
        }
        for (const QRectF& control : shown.cleared) {
            if (rect.intersects(control)) {
                fault(name + " covers what it must leave clear");
            }
        }
        // A reader follows a line to the head at its end: one that meets another line, or runs through another name
        // or another figure's head, may lead him to the wrong figure.
        if (!label.beside) {
            const QLineF line = LabelLine(rect, head);
            for (qsizetype j = 0; j < named.size(); ++j) {
                if (j != i && LineCrosses(line, named[j].rect)) {
                    fault(name + "'s line crosses " + named[j].name);
                }
                if (j < i && !shown.relaxed && !named[j].beside
                    && line.intersects(LabelLine(named[j].rect, shown.heads[named[j].head]), nullptr)
                        == QLineF::BoundedIntersection) {
                    fault(name + "'s line crosses that of " + named[j].name);
                }
            }
            for (qsizetype at = 0; at < shown.heads.size(); ++at) {
                constexpr qreal touching = FigureLabelPlacement::labelGap - 0.25;
                if (at != label.head && !shown.relaxed && !covered(at)
                    && LineCrosses(line, shown.heads[at].adjusted(-touching, -touching, touching, touching))) {
                    fault(name + "'s line runs through another figure's head");
                }
            }
        }
        const qreal distance = LabelDistance(rect, head);
        if (moving) {
            // While the figures move a name may lie further off for a frame or two, within the reach of any.
            if (distance > FigureLabelPlacement::reachRows * (rect.height() + 1) + 2) {
                fault(name + " lies out of reach of its head while the figures move");
            }
            continue;
        }
        // A crowd that leaves some name no place that reads as its own is placed under the relaxed rules, which
        // give every name the place that reads best: such a name is told, not failed.
        if (shown.relaxed && !ReadsAsOwn(rect, label.head, shown.drawnHeads, LabelRules::relaxed)) {
            std::cout << name << " reads as another figure's, relaxed\n";
        } else if (!shown.relaxed && alone && !ReadsAsOwn(rect, label.head, shown.heads)) {
            fault(name + " reads as another figure's");
        }
        // A reader still takes a name three of its own heights off, with a line leading to it, for its figure's.
        if (distance > FigureLabelPlacement::readHeights * rect.height()) {
            fault(name + " lies far from its head");
        }
    }
    return faults;
}

void Tour::ExpectFigureNamesPlaced(const QString& view, const QStringList& names, const QStringList& keepClear)
{
    const FigureNames shown = FigureNamesShown(view, keepClear);
    const auto& named = shown.named;
    EXPECT_FALSE(named.isEmpty()) << view.toStdString();
    EXPECT_EQ(FindAll(view + " > figureName").size(), named.size()) << "a name is hidden in " << view.toStdString();
    ExpectFigureNamesWhole(view + " > figureName", names);
    for (const QString& fault : FigureNameFaults(shown, false)) {
        ADD_FAILURE() << fault.toStdString() << " in " << view.toStdString();
    }
    int away = 0;
    int misread = 0;
    qreal furthest = 0;
    for (const FigureNames::Named& label : named) {
        misread += (shown.relaxed ? ReadsAsOwn(label.rect, label.head, shown.drawnHeads, LabelRules::relaxed)
                                  : ReadsAsOwn(label.rect, label.head, shown.heads))
            ? 0
            : 1;
        away += label.beside ? 0 : 1;
        furthest = std::max(furthest, LabelDistance(label.rect, shown.heads[label.head]) / label.rect.height());
    }
    const QObject& spread = Find(view + " > figureNames");
    EXPECT_EQ(spread.property("forced").toInt(), 0) << "a name found no free place in " << view.toStdString();
    ++stillPlacements;
    relaxedStill += shown.relaxed ? 1 : 0;
    std::cout << view.toStdString() << " at " << window->width() << "x" << window->height() << ": " << named.size()
              << " names, " << away << " off their heads, " << misread << " reading as another's, the furthest "
              << furthest << " of its heights off, " << spread.property("forced").toInt()
              << " without a free place, at step "
              << (named.isEmpty() ? 0 : named.front().item->property("step").toInt())
              << (shown.relaxed ? ", relaxed" : "") << "\n";
}

void Tour::WatchFigureNames(
    const QString& what, const QString& view, const std::function<bool()>& done, const QStringList& keepClear)
{
    QObject& spread = Find(view + " > figureNames");
    // Each fault once, with the frames that showed it.
    QList<std::pair<QString, int>> seen;
    int frames = 0;
    int moving = 0;
    int relaxed = 0;
    WaitFor(what, [&] {
        QList<QRectF> placedHeads;
        for (const QVariant& head : spread.property("headsBefore").toList()) {
            placedHeads.append(head.toRectF());
        }
        // The labels lie where the last frame's figures put them, and the figures may have gone on since: they take
        // their places now, as they do after the next frame, so that places and figures are those of one frame.
        QMetaObject::invokeMethod(&spread, "layOut");
        const FigureNames shown = FigureNamesShown(view, keepClear);
        QList<QRectF> heads;
        for (const FigureNames::Named& label : shown.named) {
            heads.append(label.item->property("head").toRectF());
        }
        moving += heads != placedHeads ? 1 : 0;
        ++frames;
        relaxed += shown.relaxed ? 1 : 0;
        QStringList faults = FigureNameFaults(shown, true);
        if (const int forced = spread.property("forced").toInt(); forced > 0) {
            faults.append(QString("%1 names without a free place").arg(forced));
        }
        for (const QString& fault : faults) {
            const auto at = std::ranges::find(seen, fault, &std::pair<QString, int>::first);
            if (at == seen.end()) {
                seen.append({fault, 1});
            } else {
                ++at->second;
            }
        }
        return done();
    });
    for (const auto& [fault, count] : seen) {
        ADD_FAILURE() << fault.toStdString() << " in " << view.toStdString() << " while " << what.toStdString() << ", "
                      << count << " of " << frames << " frames";
    }
    std::cout << view.toStdString() << " at " << window->width() << "x" << window->height() << " while "
              << what.toStdString() << ": " << frames << " frames, " << moving << " with heads moved on, " << relaxed
              << " relaxed\n";
    movingFrames += frames;
    relaxedMoving += relaxed;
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
    if (stillPlacements + movingFrames > 0) {
        std::cout << "Figure names: " << relaxedStill << " of " << stillPlacements << " still and " << relaxedMoving
                  << " of " << movingFrames << " moving frames relaxed\n";
    }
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
