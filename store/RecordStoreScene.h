#pragma once
// Puts the record store's object into a scene being built. Call it before creating any other
// object: the store's start-up must run before any other component reads a record.
namespace rb {

class Scene;
class SavingManager;

SavingManager& addRecordStore(Scene& scene);

}  // namespace rb
