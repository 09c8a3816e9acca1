#include "Runtime/Game/Condition.h"

#include "Runtime/RemoteConfig/InvariantText.h"

namespace Vorlane {

int Condition::ValueInt() const
{
    return ParseDecimalInt(ValueStr).value_or(0);
}

bool Condition::ValueBool() const
{
    return ParseBool(ValueStr).value_or(false);
}

bool Condition::IsValid() const
{
    return Type == ConditionType::NONE;
}

} // namespace Vorlane
