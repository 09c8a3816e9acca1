#pragma once

#include "Runtime/Files/SaveableUserProperty.h"

namespace Vorlane::UserDataHelpers {

/// The file "UniqueID": the id under which analytics, advertising and the cloud know this installation.
class UserUniqueID : public SaveableUserProperty<UserUniqueID> {
public:
    static QString CreateNewUserId();
    void SaveNewUniqueID();
    void OnLoad() override;

    QString KTRID;

    RECORD_FIELDS(KTRID, objectFile)
};

} // namespace Vorlane::UserDataHelpers
