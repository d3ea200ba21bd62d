#pragma once
// The meshes of a course's track, walls and terrain, made from its sampled path. Every mesh
// shares its vertices between neighbouring triangles (smooth shading, seam-free contacts).
#include "content/course/CoursePath.h"
#include "platform/core/Mesh.h"

namespace rb {

// The surface: vertex colours warm up with the slope, stripes cross it at intervals and the
// edges carry kerbs, so slope and speed read at a glance.
MeshRef makeTrackSurface(const CoursePath& path, const TrackSpec& track, const CourseLook& look);
// side: +1 left, -1 right. Empty when the course has no walls on that side.
MeshRef makeWall(const CoursePath& path, const TrackSpec& track, const CourseLook& look, int side);
MeshRef makeTerrain(const CoursePath& path, const TerrainSpec& terrain, const CourseLook& look, int side);
// The terrain's height at distance s along the track, `out` units beyond the track edge.
float terrainHeight(const CoursePath& path, const TerrainSpec& terrain, float s, float out, int side);

}  // namespace rb
