/*
 * Collects the fields of a record as named slots and finds the sub-type that matches an object's
 * run-time type. `FieldsOf` goes through the record's shape, whose `listFields` fills the list by
 * way of `Add` and `AddAll`.
 */
#include "Platform/Data/Shape.h"

#include "Platform/Data/DataError.h"

#include <algorithm>

namespace Platform {

void FieldList::Add(std::string_view name, Slot value, FieldOption option, std::shared_ptr<void> computed)
{
    fields.push_back({name, value, option, std::move(computed)});
}

void FieldList::AddAll(FieldNames names, std::initializer_list<Slot> values)
{
    constexpr std::string_view separators = ", ";
    std::string_view rest = names.list;
    fields.reserve(fields.size() + values.size());
    for (const Slot& value : values) {
        // With "player, points", the first round takes "player" and leaves ", points"; the next
        // skips the comma and space first.
        rest.remove_prefix(rest.find_first_not_of(separators));
        const std::string_view name = rest.substr(0, rest.find_first_of(separators));
        rest.remove_prefix(name.size());
        Add(name, value, FieldOption::None, nullptr);
    }
}

FieldList FieldsOf(Slot record)
{
    FieldList fields;
    // Only shapes of kind `Record` set `listFields`, so the slot must hold a record.
    record.shape->listFields(record.address, fields);
    return fields;
}

const SubType* SubTypes::Find(const std::type_info& type) const
{
    // Only the exact class matches, not one derived from a listed class.
    const auto found = std::ranges::find_if(classes, [&](const SubType& entry) { return *entry.shape->type == type; });
    return found == classes.end() ? nullptr : &*found;
}

const SubType& SubTypes::Get(const std::type_info& type) const
{
    const SubType* subType = Find(type);
    if (!subType)
        throw DataError(QString("%1 is not among the listed sub-types").arg(type.name()));
    return *subType;
}

} // namespace Platform
