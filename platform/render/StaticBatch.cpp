#include "platform/render/StaticBatch.h"

#include <map>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace rb {

namespace {

// What must be equal for two renderers to draw in one call. The colour's rgb is not part of
// it: it multiplies the vertex colours, so it is baked into them.
auto batchKey(const MeshRenderer& r) {
  const Material& m = r.material;
  return std::make_tuple(m.texture, m.alpha, m.color.a, m.unlit, m.glossiness, m.emission.x, m.emission.y, m.emission.z,
                         m.textureScale, r.castShadows, r.receiveShadows, r.gameObject().layer());
}

void collect(GameObject& object, std::vector<MeshRenderer*>& out) {
  if (!object.activeSelf()) return;
  for (const auto& c : object.components())
    if (auto* r = dynamic_cast<MeshRenderer*>(c.get()); r != nullptr && r->isStatic && r->enabled() && r->mesh &&
                                                        !r->mesh->indices.empty())
      out.push_back(r);
  for (const auto& child : object.children()) collect(*child, out);
}

void appendMoved(Mesh& into, const MeshRenderer& part, const glm::mat4& toBatch, bool keepUvs) {
  const Mesh& mesh = *part.mesh;
  const glm::mat4 world = toBatch * part.gameObject().worldMatrix();
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
  const glm::vec4 tint(glm::vec3(part.material.color), 1.0f);
  const auto base = static_cast<std::uint32_t>(into.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    into.positions.push_back(glm::vec3(world * glm::vec4(mesh.positions[i], 1.0f)));
    into.normals.push_back(i < mesh.normals.size() ? glm::normalize(normalMatrix * mesh.normals[i]) : glm::vec3(0, 1, 0));
    into.colors.push_back((i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f)) * tint);
    if (keepUvs) into.uvs.push_back(mesh.uvs[i]);
  }
  // A mirroring transform turns the triangles inside out: keep them counter-clockwise.
  const bool mirrored = glm::determinant(glm::mat3(world)) < 0.0f;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    into.indices.push_back(base + mesh.indices[t]);
    into.indices.push_back(base + mesh.indices[mirrored ? t + 2 : t + 1]);
    into.indices.push_back(base + mesh.indices[mirrored ? t + 1 : t + 2]);
  }
}

}  // namespace

StaticBatchResult combineStatic(GameObject& root) {
  std::vector<MeshRenderer*> parts;
  collect(root, parts);
  StaticBatchResult result;
  if (parts.empty()) return result;

  using Key = decltype(batchKey(*parts.front()));
  std::map<Key, std::vector<MeshRenderer*>> groups;
  std::vector<Key> order;  // batches in the order their first part was met
  for (MeshRenderer* r : parts) {
    auto key = batchKey(*r);
    auto [it, added] = groups.try_emplace(key);
    if (added) order.push_back(key);
    it->second.push_back(r);
  }

  result.root = &root.createChild("StaticBatches");
  // Vertices go into the combined object's space: world space when it sits at the origin,
  // and the batches still follow it if it is ever moved or switched off.
  const glm::mat4 toBatch = glm::inverse(root.worldMatrix());
  for (const Key& key : order) {
    const auto& group = groups.at(key);
    bool keepUvs = true;
    for (const MeshRenderer* r : group) keepUvs = keepUvs && r->mesh->uvs.size() == r->mesh->positions.size();
    auto mesh = std::make_shared<Mesh>();
    for (const MeshRenderer* r : group) appendMoved(*mesh, *r, toBatch, keepUvs);
    Material material = group.front()->material;
    material.color = glm::vec4(1.0f, 1.0f, 1.0f, material.color.a);
    GameObject& holder = result.root->createChild("Batch" + std::to_string(result.batches.size()));
    holder.setLayer(group.front()->gameObject().layer());
    auto& batch = holder.addComponent<MeshRenderer>(std::move(mesh), material);
    batch.castShadows = group.front()->castShadows;
    batch.receiveShadows = group.front()->receiveShadows;
    result.batches.push_back(&batch);
    for (MeshRenderer* r : group) r->setEnabled(false);
    result.merged += group.size();
  }
  return result;
}

}  // namespace rb
