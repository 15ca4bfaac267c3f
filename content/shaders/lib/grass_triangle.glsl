// What the grass generator hands to the grass material: 27 floats for each triangle.
struct GrassVertex {
  float x, y, z;
  float rise;  // 0 at the root, 1 at the tip.
  float u, v;  // The root's place on the terrain map.
  float r, g, b;
};
