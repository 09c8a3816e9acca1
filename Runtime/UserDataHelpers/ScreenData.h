#pragma once

#include "Platform/Data/Record.h"

#include <map>
#include <utility>

namespace Vorlane::UserDataHelpers {

/// The screen views of one session, by lower-case screen name.
struct ScreenData {
    void RegisterScreenDisplay(const QString& screen)
    {
        ++ScreenViewCount[screen];
        PreviousScreen = std::exchange(CurrentScreen, screen);
    }

    int GetScreenViewCount(const QString& screen) const
    {
        const auto views = ScreenViewCount.find(screen);
        return views == ScreenViewCount.end() ? 0 : views->second;
    }

    std::map<QString, int> ScreenViewCount;
    /// Empty before the second view.
    QString PreviousScreen;
    /// Empty before the first view.
    QString CurrentScreen;

    RECORD_FIELDS(ScreenViewCount, PreviousScreen, CurrentScreen)
};

} // namespace Vorlane::UserDataHelpers
