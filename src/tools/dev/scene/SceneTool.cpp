/*
 * Runs restyling operations on a QML scene loaded from a file, then prints the changed nodes,
 * saves a picture or shows the scene in a window. Configure must come first: it parses the plain
 * values, then loads the scene and resolves the values that name nodes or a material. The
 * operations that change nodes share one change list, which Finish prints. The application object
 * has to exist before a scene is loaded, and its kind is chosen from the raw command line.
 */
#include "tools/dev/scene/SceneTool.h"

#include "tools/dev/DataPackTools.h"
#include "tools/dev/OperationCalls.h"
#include "tools/dev/scene/EditorHelper.h"
#include "tools/dev/scene/InterfaceTestScripts.h"
#include "ui/Fonts.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>

#include <iostream>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

constexpr auto signalPollInterval = 100ms;

// QColor::fromString gives an invalid colour for text it cannot read, so a mistyped option stops
// the run instead of reaching the scene.
QColor ParseColour(const QString& name, const QString& text)
{
    const QColor colour = QColor::fromString(text);
    if (!colour.isValid()) {
        throw std::invalid_argument(
            QString("--%1 takes a colour such as #C6F24E, not \"%2\"").arg(name, text).toStdString());
    }
    return colour;
}

bool ParseFlag(const QString& name, const QString& text)
{
    if (text != "true" && text != "false") {
        throw std::invalid_argument(QString("--%1 takes true or false, not \"%2\"").arg(name, text).toStdString());
    }
    return text == "true";
}

// The operations hold this and the helper holds a reference to changes, so an instance must stay
// where it was built.
class SceneTool : public Tool {
public:
    SceneTool()
        : helper(changes)
    {
        // Works in two stages: the outer function takes the argument texts, the inner one does the
        // work. The path is copied so that the work does not depend on the texts, and the node is
        // looked up when the work runs, in the tree as it is then. The empty optional hands back
        // no task, since the action is finished by that point.
        const auto onNode = [this](std::function<void(QQuickItem&)> action) {
            return [this, action = std::move(action)](const QStringList& texts) -> Operation::Work {
                const QString& path = texts.at(0);
                return [this, action, path] {
                    action(Node(path));
                    return std::optional<Task<>>();
                };
            };
        };
        const auto helperOn = [this, onNode](void (EditorHelper::*method)(QQuickItem&)) {
            return onNode([this, method](QQuickItem& node) { (helper.*method)(node); });
        };
        // Root() is called for its check alone: it throws when no scene is loaded, where the
        // helper would otherwise run with empty lists and a null panel.
        const auto onScene = [this](void (EditorHelper::*method)()) {
            return Does([this, method] {
                Root();
                (helper.*method)();
            });
        };
        operations = {
            {"ChangeColor1", {}, "Colour the images of --ability-list1 with --color1",
                onScene(&EditorHelper::ChangeColor1)},
            {"ChangeColor2", {}, "Colour the images of --ability-list2 with --color2",
                onScene(&EditorHelper::ChangeColor2)},
            {"ConvertMinMaxSlidersToSingle", {}, "Switch off two parts of each row of --parent-panel but the first",
                onScene(&EditorHelper::ConvertMinMaxSlidersToSingle)},
            {"ChangeMaterial", {"NODE"}, "Give every image below NODE the effect of --material",
                helperOn(&EditorHelper::ChangeMaterial)},
            {"ChangeFont", {"NODE"}, "Give every text below NODE --font, --font-best-fit and --max-size",
                helperOn(&EditorHelper::ChangeFont)},
            {"ChangeFontToBold", {"NODE"}, "Make bold the texts of nodes named Text",
                helperOn(&EditorHelper::ChangeFontToBold)},
            {"DisableAllRectMasks", {"NODE"}, "Stop every node below NODE clipping",
                helperOn(&EditorHelper::DisableAllRectMasks)},
            {"ChangeTextColor", {"NODE"}, "Make every text below NODE black", helperOn(&EditorHelper::ChangeTextColor)},
            {"ChangeSliderHandleColor", {"NODE"}, "Colour the images of nodes named Handle with --edit-color",
                helperOn(&EditorHelper::ChangeSliderHandleColor)},
            {"ChangeColor", {"NODE"}, "Make the images of nodes named Background deaf to pointers; no colour changes",
                helperOn(&EditorHelper::ChangeColor)},
            {"CustomChangeStuff", {"NODE"}, "Give the images two fixed levels below each child of NODE --material",
                helperOn(&EditorHelper::CustomChangeStuff)},
            {"StartBullshit", {"NODE"}, "Make every node two or more levels below NODE deaf to pointers",
                onNode([this](QQuickItem& node) { StartBullshit(node, &changes); })},
            {"Bullshit2", {"NODE"}, "Make every node below NODE deaf to pointers",
                onNode([this](QQuickItem& node) { Bullshit2(node, &changes); })},
            {"DeletePlayerPrefs", {}, "Empty the stored settings of --data-dir, so that the first start runs again",
                Does([this] { DeletePlayerPrefs(dataDir); })},
        };
    }

    [[nodiscard]] QString Name() const override { return "scene"; }
    [[nodiscard]] QString Description() const override
    {
        return "the scene restyling tool and the interface test scripts; after its operations it saves a picture "
               "(--save) or prints the changed nodes (--dump), and with neither shows the scene until closed";
    }
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }
    [[nodiscard]] bool NeedsDatabase() const override { return false; }
    [[nodiscard]] QString Progress() const override { return {}; }

    // Handles the options that need no scene first, so a wrong colour, flag or size is reported
    // before the scene file is opened. The names of nodes and of the material are left to Load,
    // and without a scene they have no effect.
    void Configure(const ToolOptions& options) override
    {
        dataDir = options.dataDir.isEmpty() ? DefaultDataFolder() : options.dataDir;
        savePicture = options.savePicture;
        dump = options.dump;
        fields = options.sceneFields;
        for (const auto& [name, text] : fields) {
            if (name == "max-size") {
                bool number = false;
                // toInt gives 0 for unreadable text, and 0 is also a valid size, so the flag tells
                // them apart: "0" passes, "abc" and "-3" throw.
                helper.resizeTextMaxSize = text.toInt(&number);
                if (!number || helper.resizeTextMaxSize < 0) {
                    throw std::invalid_argument(
                        "--max-size takes a size in pixels, 0 or more, not \"" + text.toStdString() + '"');
                }
            } else if (name == "edit-color") {
                helper.editColor = ParseColour(name, text);
            } else if (name == "color1") {
                helper.color1 = ParseColour(name, text);
            } else if (name == "color2") {
                helper.color2 = ParseColour(name, text);
            } else if (name == "font-best-fit") {
                helper.fOntBestFit = ParseFlag(name, text);
            } else if (name == "check-editor-script") {
                helper.checkEditorScript = true;
            } else if (name == "font") {
                helper.setFont = text;
            }
        }
        if (!options.scene.isEmpty()) {
            Load(options.scene);
        }
    }

    // A failed run, or one without a scene, produces nothing here. Printing and saving can be
    // combined; the scene stays open for the user only when neither was asked for.
    void Finish(bool succeeded) override
    {
        if (!succeeded || !view) {
            return;
        }
        if (dump) {
            for (const QString& line : changes.Lines(*view->rootObject())) {
                std::cout << line.toStdString() << '\n';
            }
        }
        if (!savePicture.isEmpty()) {
            view->show();
            const QImage picture = view->grabWindow();
            if (picture.isNull() || !picture.save(savePicture)) {
                throw std::runtime_error("the picture cannot be saved to " + savePicture.toStdString());
            }
        }
        if (!dump && savePicture.isEmpty()) {
            // The view is also the context object: frameSwapped can be emitted on the render
            // thread, and the context brings the call to the view's own thread.
            QObject::connect(view.get(), &QQuickWindow::frameSwapped, view.get(), [this] { helper.EachFrame(); });
            // A signal closes the scene as it stops the other tools.
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [] {
                if (Interrupted()) {
                    QCoreApplication::quit();
                }
            });
            watch.start(signalPollInterval);
            view->show();
            QGuiApplication::exec();
            // exec() also returns when the user closes the window, which is a normal end; only an
            // interrupt becomes an error.
            if (Interrupted()) {
                throw std::runtime_error("the scene was interrupted");
            }
        }
    }

private:
    // Failures leave as exceptions, so after a successful Load the root object is there, which
    // Root() and Finish() rely on.
    void Load(const QString& file)
    {
        // QQuickView needs a QGuiApplication, while MakeToolsApplication may have made a plain
        // QCoreApplication.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            throw std::logic_error("the scene tool needs a graphical application");
        }
        UseThemeFonts();
        view = std::make_unique<QQuickView>();
        // The import path has to be in place before setSource, which resolves the scene's imports.
        view->engine()->addImportPath("qrc:/qt/qml");
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(QUrl::fromLocalFile(file));
        if (view->status() != QQuickView::Ready || !view->rootObject()) {
            QStringList errors;
            for (const QQmlError& error : view->errors()) {
                errors.append(error.toString());
            }
            throw SceneError(
                "the scene " + file.toStdString() + " cannot be loaded: " + errors.join("; ").toStdString());
        }
        QQuickItem& root = *view->rootObject();
        // In this resize mode the root follows the view, so the view takes the size the scene
        // gives itself: a root of 800 by 600 opens at 800 by 600. A root without a size leaves the
        // view alone.
        if (root.width() > 0 && root.height() > 0) {
            view->resize(root.size().toSize());
        }
        for (const auto& [name, text] : fields) {
            if (name == "ability-list1" || name == "ability-list2") {
                auto& list = name == "ability-list1" ? helper.abilityList1 : helper.abilityList2;
                // The comma separates paths, so a node name in them cannot contain one; "a,b,"
                // throws because its third path is empty. The list keeps raw pointers, valid only
                // while the view keeps the scene.
                for (const QString& path : text.split(',')) {
                    list.append(&ResolveNode(root, path));
                }
            } else if (name == "parent-panel") {
                helper.parentPanel = &ResolveNode(root, text);
            } else if (name == "material") {
                // Built with the view's engine, as the effect is to live in that scene; a file
                // with errors is reported here, before an operation uses it.
                material = std::make_unique<QQmlComponent>(view->engine(), QUrl::fromLocalFile(text));
                if (!material->isReady()) {
                    throw SceneError("the material " + text.toStdString()
                        + " cannot be loaded: " + material->errorString().toStdString());
                }
                // A layer creates its effect in the component's own context.
                QQmlEngine::setContextForObject(material.get(), view->engine()->rootContext());
                helper.materialToSet = material.get();
            }
        }
    }

    QQuickItem& Root()
    {
        if (!view) {
            throw std::invalid_argument("this operation needs --scene, a developer scene");
        }
        return *view->rootObject();
    }

    QQuickItem& Node(const QString& path) { return ResolveNode(Root(), path); }

    SceneChanges changes;
    EditorHelper helper;
    std::map<QString, QString> fields;
    QString dataDir;
    QString savePicture;
    bool dump = false;
    std::unique_ptr<QQuickView> view;
    // Declared after the view so that it is destroyed first: the component belongs to the view's
    // engine, which goes with the view.
    std::unique_ptr<QQmlComponent> material;
    std::vector<Operation> operations;
};

} // namespace

// Configure and Load compare against these same names and skip those they do not know, so a name
// changed here alone would lose its effect without an error.
std::vector<std::pair<QString, QString>> SceneFieldOptions()
{
    return {
        {"font-best-fit", "true or false: the size-to-fit that ChangeFont writes (scene)"},
        {"edit-color", "The colour of ChangeSliderHandleColor (scene)"},
        {"material", "A QML effect file, the material of ChangeMaterial and CustomChangeStuff (scene)"},
        {"parent-panel", "The node of ConvertMinMaxSlidersToSingle (scene)"},
        {"font", "The font family of ChangeFont (scene)"},
        {"max-size", "The largest size-to-fit font size that ChangeFont writes, in pixels; 0 keeps it (scene)"},
        {"ability-list1", "Nodes, separated by commas, of ChangeColor1 (scene)"},
        {"ability-list2", "Nodes of ChangeColor2 (scene)"},
        {"color1", "The colour of ChangeColor1 (scene)"},
        {"color2", "The colour of ChangeColor2 (scene)"},
    };
}

std::unique_ptr<Tool> MakeSceneTool()
{
    return std::make_unique<SceneTool>();
}

// Works from the raw words, since the application object is needed before a scene can load. Qt
// keeps references to argc and argv, so both must outlive the returned object.
std::unique_ptr<QCoreApplication> MakeToolsApplication(int& argc, char** argv)
{
    const QByteArrayList words(argv + 1, argv + argc);
    // Accepts "--save" and "--save=a.png", but not "--saved".
    const auto given = [&words](const char* option) {
        return std::ranges::any_of(words,
            [option](const QByteArray& word) { return word == option || word.startsWith(QByteArray(option) + '='); });
    };
    // Only a scene needs a graphical application, and help never does.
    if (!words.contains("scene") || !given("--scene") || given("--help") || given("-h")) {
        return std::make_unique<QCoreApplication>(argc, argv);
    }
    // A picture or a dump needs no window on a screen, nor a display that answers, unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (given("--dump") || given("--save")) {
            // Must be set before the QGuiApplication below is constructed, which reads it to
            // choose its platform plugin.
            qputenv("QT_QPA_PLATFORM", "offscreen");
        } else if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            // Without a display QGuiApplication can end the process while it starts; throwing here
            // gives the caller a readable error instead.
            throw std::runtime_error(
                "the scene tool shows the scene in a window, and there is no display: set DISPLAY, or give --save "
                "or --dump");
        }
    }
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace tarnix
