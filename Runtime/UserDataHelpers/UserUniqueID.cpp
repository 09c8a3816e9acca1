/*
 * Creates a GUID as the installation's id and logs it when made or loaded. Only `SaveNewUniqueID`
 * stores one, replacing whatever id was there.
 */
#include "Runtime/UserDataHelpers/UserUniqueID.h"

#include "Platform/Data/SecureRandom.h"
#include "Runtime/Debug/Debug.h"

namespace Vorlane::UserDataHelpers {

QString UserUniqueID::CreateNewUserId()
{
    Debug::Log("Setting unique KTR id");
    QString id = SecureRandom::NewGuid();
    Debug::Log("Unique KTR Id:" + id);
    return id;
}

void UserUniqueID::SaveNewUniqueID()
{
    KTRID = CreateNewUserId();
    Save();
}

void UserUniqueID::OnLoad()
{
    Debug::Log("Loading unique KTR Id: " + KTRID);
}

} // namespace Vorlane::UserDataHelpers
