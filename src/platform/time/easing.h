#pragma once
#include <functional>
#include <string_view>

namespace rt {

// An easing maps progress t in [0, 1] to eased progress (Penner's equations).
using Easing = std::function<double(double)>;

// By name: "linear", then "<kind>In", "<kind>Out", "<kind>InOut" for kind in quad, cubic,
// quart, quint, sine, expo, circ, back, elastic, bounce (for example "quadOut").
// An unknown name is an error that names it.
Easing easingByName(std::string_view name);

}  // namespace rt
