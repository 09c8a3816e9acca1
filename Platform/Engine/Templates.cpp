/*
 * Finds, caches and builds the QML templates embedded under `:/Templates`. Static initialisers
 * first gather C++ types in a list; `RegisterTemplateTypes` then hands these and the template
 * files to QML, which has to happen before a template using them is compiled. `Find` compiles on
 * demand and keeps the component, while the preloader has the engine compile the same files ahead
 * of time. `Instantiate` creates the objects in two steps and lets the `World` start the
 * behaviours added in between.
 */
#include "Platform/Engine/Templates.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/TemplatePreloading.h"
#include "Platform/Engine/World.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>

#include <map>
#include <mutex>

namespace Platform {
namespace {

constexpr auto themeName = "Theme";
// Qt combines connection types as flags.
constexpr auto queuedOnce = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection);

// Owns what `Find` returns, so those pointers last as long as this cache. A template with errors
// stays in it too, and `Find` throws for it again on each call.
struct Cache {
    std::map<QString, std::unique_ptr<Template>> templates;
};

std::vector<void (*)()>& Registrations()
{
    // Built on first use, because registrations come from static objects in several source files,
    // whose order of initialisation is unspecified.
    static std::vector<void (*)()> registrations;
    return registrations;
}

QUrl UrlOf(const QString& name)
{
    return {"qrc:/Templates/" + name + ".qml"};
}

/// The QML engine keeps a compiled file for as long as a component refers to it: the components are its children.
class Preloader : public QObject {
public:
    QStringList waiting;
    std::function<void()> then;

    // One at a time, since a template that is needed now queues up behind those that are loading.
    void LoadNext()
    {
        while (!waiting.isEmpty()) {
            const QUrl url = UrlOf(waiting.takeFirst());
            auto* component = new QQmlComponent(&Engine::Current().Qml(), url, QQmlComponent::Asynchronous, this);
            if (component->isLoading()) {
                // Queued, so that the next component is made after this one has finished emitting;
                // once, since a second signal would start a second chain through `waiting`.
                connect(component, &QQmlComponent::statusChanged, this, &Preloader::LoadNext, queuedOnce);
                return;
            }
        }
        // Emptied before the call, so that `then` may itself start another preload and set a new
        // one.
        if (then)
            std::exchange(then, nullptr)();
    }
};

} // namespace

Template* Templates::Find(const QString& name)
{
    if (!Exists(name))
        throw std::runtime_error("There is no template named " + name.toStdString());
    auto& found = PerRun<Cache>().templates[name];
    if (!found)
        found = std::make_unique<Template>(&Engine::Current().Qml(), UrlOf(name));
    if (found->isError())
        throw std::runtime_error(found->errorString().toStdString());
    return found.get();
}

void PreloadTemplates(const QStringList& first, std::function<void()> then)
{
    auto& preloader = PerRun<Preloader>();
    preloader.waiting = first + Templates::Names();
    preloader.then = std::move(then);
    preloader.LoadNext();
}

bool Templates::Exists(const QString& name)
{
    return Names().contains(name);
}

QStringList Templates::Names()
{
    static const QStringList names = QDir(":/Templates").entryList({"*.qml"}).replaceInStrings(".qml", "");
    return names;
}

QVariant Templates::ThemeValue(const QString& role)
{
    const int themeType = qmlTypeId(Detail::templateModule, 1, 0, themeName);
    return Engine::Current().Qml().singletonInstance<QObject*>(themeType)->property(qUtf8Printable(role));
}

Node* Instantiate(Template* source, QQuickItem* parent, const QVariantMap& values)
{
    if (!source)
        throw std::invalid_argument("The template to instantiate is missing");

    World& world = World::Current();
    // Behaviours built here join the end of the unborn list. With 3 waiting before and 2 built,
    // `BringToLife(3)` takes the last 2 and leaves the others to whoever is still building them.
    const auto firstOwnBehaviour = world.UnbornCount();
    QQmlContext* context = source->creationContext();
    std::unique_ptr<QObject> object(source->beginCreate(context ? context : Engine::Current().Qml().rootContext()));
    if (!object)
        throw std::runtime_error(source->errorString().toStdString());

    auto* root = qobject_cast<Node*>(object.get());
    if (root) {
        source->setInitialProperties(root, values);
        root->SetParent(parent);
    }
    source->completeCreate();
    // Thrown only now, since `beginCreate` has to be matched by `completeCreate` even for an
    // object that is then discarded.
    if (!root)
        throw std::runtime_error("The root of " + source->url().fileName().toStdString() + " is not a node");

    // Otherwise the QML garbage collector could claim a node that has no parent.
    QQmlEngine::setObjectOwnership(object.release(), QQmlEngine::CppOwnership);
    world.BringToLife(firstOwnBehaviour);
    return root;
}

Node* Instantiate(const QString& name, QQuickItem* parent, const QVariantMap& values)
{
    Node* root = Instantiate(Templates::Find(name), parent, values);
    if (root->objectName().isEmpty())
        root->setObjectName(name);
    return root;
}

bool Detail::AddTemplateType(void (*registration)())
{
    Registrations().push_back(registration);
    return true;
}

void Detail::RegisterTemplateTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const auto registration : Registrations())
            registration();
        // The templates share one folder and so see each other; the module serves those that stand outside it.
        for (const QString& name : Templates::Names()) {
            if (name == themeName)
                qmlRegisterSingletonType(UrlOf(name), templateModule, 1, 0, themeName);
            else
                qmlRegisterType(UrlOf(name), templateModule, 1, 0, qUtf8Printable(name));
        }
    });
}

} // namespace Platform
