#pragma once

/// Stands in for the consent web service, at "local://consent/".
namespace Platform::LocalConsentService {

/// Takes posts to "consent" and "subjects" that carry an "ApiKey", keeps them, and lists them again on a GET.
void Serve();

} // namespace Platform::LocalConsentService
