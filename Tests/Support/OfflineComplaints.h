#pragma once

#include <array>

namespace Testing {

/// The errors that are in order when the whole app starts without a network.
inline constexpr std::array offlineComplaints{"The cloud cannot be reached", "No network connection",
                                              "Firestore plugin is not usable",
                                              "Trying to Update notifications from firestore"};

} // namespace Testing
