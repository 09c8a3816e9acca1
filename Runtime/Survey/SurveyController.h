#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane::Survey {

/// Runs the in-app surveys.
class SurveyController : public BaseService<SurveyController> {};

} // namespace Vorlane::Survey
