#pragma once
// Puts the record store's object into a scene being built. Call it before creating any other
// object: the store's start-up must run before any other component reads a record (it throws
// std::logic_error otherwise; a second call returns the store already there). The engine must
// provide the store's services (RecordStoreServices, made by the app).
namespace rb {

class Scene;
class SavingManager;

SavingManager& addRecordStore(Scene& scene);

}  // namespace rb
