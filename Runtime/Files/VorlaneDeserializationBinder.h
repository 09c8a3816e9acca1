#pragma once

#include "Platform/Data/ObjectStream.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// The names of the app's classes in the user files, those that older builds wrote included.
class VorlaneDeserializationBinder : public TypeBinder {
public:
    QString OwnLibraryName() const override;
    QString StoredName(const QString& className) const override;
    QString BindToType(const QString& typeName) const override;
};

} // namespace Vorlane
