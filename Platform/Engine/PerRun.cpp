#include "Platform/Engine/PerRun.h"

#include <vector>

namespace Platform {
namespace {

std::vector<std::function<void()>>& CleanUps()
{
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

} // namespace

void AtEndOfRun(std::function<void()> cleanUp)
{
    CleanUps().push_back(std::move(cleanUp));
}

void EndRun()
{
    // A destructor may bring another value to life, which then joins the list.
    while (!CleanUps().empty()) {
        const auto cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
    }
}

} // namespace Platform
