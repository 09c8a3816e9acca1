#pragma once

/// Stands in for the web server that holds the pictures of promoted apps.
namespace Platform::LocalPictureHost {

/// Answers "local://pictures/<name>" with that file of Content/Cloud/Pictures, for the rest of the run.
void Serve();

} // namespace Platform::LocalPictureHost
