#pragma once
// A small scene that shows every kind of localized text: a plain UI text holding an id, a
// LangText, a LangTextHidden on a hidden page, a literal text, the two language buttons with
// their logos, and two 3D signs. Scripts switch its language and read the texts.
namespace rb {

class Scene;

void buildLangDemoScene(Scene& scene);

}  // namespace rb
