#pragma once

#include "engine/geometry/mesh_data.h"

namespace Engine {

/// A ball of radius 1 with 20 x detail^2 evenly sized triangles.
MeshData MakeGeodesic(int detail);

/// A centred box whose edges are rounded with radius `round` in `steps` facets on either side.
/// `cell` above 0 also divides the faces into squares of about that size.
MeshData MakeBox(Vec3 size, float round, int steps = 1, float cell = 0);

/// A boulder of about radius 1: flat faces with worn edges, different for each seed.
MeshData MakeRock(int seed, int detail, float sharpness);

/// A centred rectangle facing up, with texture coordinates from 0 to 1.
MeshData MakePlane(Vec2 size, int divisions);

/// An outline in x, y made solid along z (centred), with edges rounded by `bevel`.
MeshData MakeExtrusion(std::vector<Vec2> outline, float depth, float bevel);

/// Cuts the corners of a closed outline `passes` times.
std::vector<Vec2> RoundCorners(std::vector<Vec2> outline, int passes);

}  // namespace Engine
