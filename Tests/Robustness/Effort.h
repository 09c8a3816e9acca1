#pragma once

#include <QtGlobal>

/// How hard the robustness tests try: briefly, unless `Tools/soak` asks for more through the environment.
namespace Testing::Effort {

inline int Setting(const char* variable, int shortForm)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : shortForm;
}

inline int Seed()
{
    return Setting("YATZY_SEED", 1);
}

inline int MonkeyActions()
{
    return Setting("YATZY_ACTIONS", 1500);
}

inline int Kills()
{
    return Setting("YATZY_KILLS", 5);
}

/// Whether files and keys are also damaged one at a time, not only all at once.
inline bool OneByOne()
{
    return Setting("YATZY_ONE_BY_ONE", 0) != 0;
}

} // namespace Testing::Effort
