#pragma once

#include "Platform/Data/Record.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"

/// The player's document in the cloud collection "users": segments, activity, gems, ad results and preferences.
namespace Vorlane::CloudUserDocument {

/// The fields as they stand now. A group of fields that cannot be computed is logged and left out.
RawJson Build();

/// Replaces the document. Failures, and a cloud that cannot be used, are logged.
Task<> Write();

/// The seconds between two writes: a minute in debug mode, else as the remote configuration says.
double Interval();

} // namespace Vorlane::CloudUserDocument
