/*
 * Works out slots for children in a row or column. Along the direction, Distribute starts from the
 * preferred lengths and lets filling children absorb the difference to the room, unless equalSizes
 * replaces its result. Across it, children are sized and aligned independently of one another,
 * after CompleteRequest has settled whether they fill.
 */
#include "Platform/Widgets/LinearGroup.h"

#include <numeric>

namespace Platform {

namespace {

double Sum(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

/// Grows or shrinks the filling children until the lengths add up to `room`, or none can give any more.
std::vector<double> Distribute(std::span<const SizeRequest> requests, double room)
{
    std::vector<double> lengths;
    std::vector<std::size_t> flexible;
    for (const SizeRequest& request : requests) {
        if (request.fills.value_or(false))
            flexible.push_back(lengths.size());
        lengths.push_back(request.preferred);
    }
    // Chosen once for all rounds. Shrinking is in ratio: 100 and 50 in a room of 120 become 80 and
    // 40. Growing without stated sizes is equal: in 210 they become 130 and 80.
    const bool inRatio =
        room < Sum(lengths) ||
        std::ranges::all_of(
            flexible,
            [&](std::size_t index) { return requests[index].isPreferredStated && requests[index].preferred > 0; });
    const auto weight = [&](std::size_t index) { return inRatio ? requests[index].preferred : 1.0; };

    for (bool anyHitLimit = true; anyHitLimit;) {
        const double weights = std::transform_reduce(flexible.begin(), flexible.end(), 0.0, std::plus(), weight);
        // Covers having no flexible child left as well as preferred sizes that are all 0, where
        // the share would divide by zero.
        if (weights <= 0)
            break;
        const double share = (room - Sum(lengths)) / weights;
        // The predicate also sets the lengths. A child stopped by a limit drops out, and the next
        // round shares what it left: if the 100 above may grow to 110 at most, the other goes from
        // 80 to 100.
        anyHitLimit = std::erase_if(flexible, [&](std::size_t index) {
            const double wanted = lengths[index] + share * weight(index);
            lengths[index] = requests[index].Clamped(wanted);
            return lengths[index] != wanted;
        });
    }
    return lengths;
}

} // namespace

LinearGroup::LinearGroup(Qt::Orientation along, QQuickItem* parent) : LayoutGroup(parent), direction(along) {}

void LinearGroup::CompleteRequest(Qt::Orientation axis, const QQuickItem* child, SizeRequest& request) const
{
    if (axis == direction || request.fills || request.alignment)
        return;
    // In a column, inner groups take the full width by default, unless they state a preferred one.
    const bool isInnerGroup = direction == Qt::Vertical && qobject_cast<const LayoutGroup*>(child);
    request.fills = stretch || (isInnerGroup && !request.isPreferredStated);
}

double LinearGroup::Gaps(Requests requests) const
{
    // Needs at least one request, as size() is unsigned and 0 - 1 would wrap round; LayOut stops
    // before that. Three children with spacing 10 and margins of 5 in all for each give 20 + 15 =
    // 35.
    return std::transform_reduce(requests.begin(), requests.end(), Spacing() * static_cast<double>(requests.size() - 1),
                                 std::plus(), std::mem_fn(&SizeRequest::Margins));
}

double LinearGroup::Measure(Qt::Orientation axis, Requests requests) const
{
    double total = 0, largest = 0;
    for (const SizeRequest& request : requests) {
        total += request.preferred;
        largest = std::max(largest, request.preferred + (axis == direction ? 0 : request.Margins()));
    }
    if (axis != direction)
        return largest;
    // Margins are left out of largest along the direction because Gaps adds them. Preferred 40, 60
    // and 50 with spacing 10 measure 170, or 200 with equalSizes.
    return Gaps(requests) + (equalSizes ? largest * static_cast<double>(requests.size()) : total);
}

std::vector<LayoutGroup::Slot> LinearGroup::Arrange(Qt::Orientation axis, Requests requests, double room) const
{
    if (axis == direction)
        return ArrangeAlong(requests, room);
    std::vector<Slot> places;
    for (const SizeRequest& request : requests)
        places.push_back(ArrangeAcross(axis, request, room));
    return places;
}

std::vector<LayoutGroup::Slot> LinearGroup::ArrangeAlong(Requests requests, double room) const
{
    const double free = room - Gaps(requests);
    std::vector<double> lengths = Distribute(requests, free);
    if (equalSizes) {
        const double each = free / static_cast<double>(requests.size());
        std::ranges::transform(requests, lengths.begin(),
                               [each](const auto& request) { return request.Clamped(each); });
    }

    // Room left over goes before the first child by the group's alignment: 100 spare and centred
    // starts at 50. Without spare room the row begins at 0.
    double position = std::max(0.0, free - Sum(lengths)) * ChildAlignment(direction).value_or(0);
    std::vector<Slot> places;
    for (const SizeRequest& request : requests) {
        const double length = lengths[places.size()];
        places.push_back({position + request.marginBefore, length});
        position += length + request.Margins() + Spacing();
    }
    return places;
}

LayoutGroup::Slot LinearGroup::ArrangeAcross(Qt::Orientation axis, const SizeRequest& request, double room) const
{
    const double free = room - request.Margins();
    const double length = request.Clamped(request.fills.value_or(false) ? free : std::min(request.preferred, free));
    // The child's own alignment comes first, then the group's, then the middle vertically and the
    // start horizontally. Room 100, margins 10 and 10 and a length of 40, centred, give 10 + 40 *
    // 0.5 = 30.
    const double usual = ChildAlignment(axis).value_or(axis == Qt::Vertical ? 0.5 : 0);
    return {request.marginBefore + (free - length) * request.alignment.value_or(usual), length};
}

} // namespace Platform

#include "moc_LinearGroup.cpp"
