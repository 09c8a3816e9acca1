#pragma once

namespace Platform::LocalGeoService {

/// Answers "local://geo/..." for the rest of the run with the country and region of the device's profile, as an IP
/// geo-location service would. For a profile without a country it answers with an error status.
void Serve();

} // namespace Platform::LocalGeoService
