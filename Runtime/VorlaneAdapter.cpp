#include "Runtime/VorlaneAdapter.h"

#include "Runtime/Common.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/Utilities/Versioning.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"

namespace Vorlane {
namespace {

GameOption* FindOption(const GameOptionsSettings& options, const QString& name)
{
    GameOption* match = nullptr;
    for (const auto& option : options.items) {
        if (option && option->name == name && std::exchange(match, option.get()))
            throw DataError(Format("There are two options named \"{0}\"", name));
    }
    return match;
}

} // namespace

SemanticVersion VorlaneAdapter::AppVersion()
{
    return Versioning::AppVersion();
}

SemanticVersion VorlaneAdapter::SDKVersion()
{
    return Versioning::SDKVersion();
}

bool VorlaneAdapter::GemEnabled()
{
    return RemoteConfigController::GetRCValueForGeneric(RCVorlaneInternal::RCVL_GEMS_ENABLED, true);
}

ScreenQualityVariant VorlaneAdapter::screenResolutionVariant()
{
    return Common::GetScreenQualityVariant();
}

GameOption* VorlaneAdapter::GetOption(const QString& name)
{
    const auto& settings = ProjectSettings::Instance();
    GameOption* option = FindOption(settings.gameOptions, name);
    return option ? option : FindOption(settings.appOptions, name);
}

void VorlaneAdapter::OnGameOptionModified(const QString& optionName)
{
    Debug::Log("Option " + optionName + " modified");
    OnGameOptionModifiedEvent.Raise(optionName);
}

void VorlaneAdapter::OnApplicationQuit()
{
    cloudDocumentUpdates.Cancel();
}

} // namespace Vorlane
