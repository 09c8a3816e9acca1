#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

#include <algorithm>

namespace Vorlane {

/// The buttons of a dialog, combined with `|`, and its answer.
NAMED_ENUM(ConfirmationOption, Accept = 1, Decline = 2, OK = 4, Continue = 8, Yes = 16, No = 32, Retry = 64,
           Later = 128, Cancel = 256, Close = 512, Collect = 1024, SetupNow = 2048, None = 8192);

/// A set of buttons is a value between the named ones.
constexpr ConfirmationOption operator|(ConfirmationOption left, ConfirmationOption right)
{
    const int buttons = static_cast<int>(left) | static_cast<int>(right);
    return static_cast<ConfirmationOption>(buttons); // NOLINT(clang-analyzer-optin.core.EnumCastOutOfRange)
}

/// The options that get a button, in ascending order.
inline std::vector<ConfirmationOption> ButtonsOf(ConfirmationOption options)
{
    auto buttons = EnumValues<ConfirmationOption>();
    std::erase_if(buttons, [options](ConfirmationOption option) {
        return option == ConfirmationOption::None || (options | option) != options;
    });
    return buttons;
}

inline QString ButtonTextKey(ConfirmationOption option)
{
    return "VL_Generic_Button_" + ToString(option);
}

} // namespace Vorlane
