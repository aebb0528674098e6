#pragma once

namespace rt::sdl {

// How the renderer draws shapes on a software target: as spans of its own, which set exactly
// the pixels SDL's triangles would in far fewer operations, or as SDL's own triangles, which
// tests compare the spans with. Other targets always take SDL's triangles.
enum class SoftwareShapes { Spans, SdlTriangles };

}  // namespace rt::sdl
