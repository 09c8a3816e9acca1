#pragma once

/// Stands in for the web server that holds the pictures of promoted apps.
namespace Platform::LocalPictureHost {

/// Answers "local://pictures/<name>.png" with a rendering of Content/Cloud/Pictures/<name>.svg, for the rest of the
/// run.
void Serve();

} // namespace Platform::LocalPictureHost
