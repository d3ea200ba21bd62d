/*
 * Sets up stretched layouts and lets animations drive the position by property name.
 */
#include "platform/ui/RectTransform.h"

namespace rb {

RectTransform& RectTransform::stretch(float left, float top, float right, float bottom) {
  RectTransform& r = *this;
  r.anchorMin = {0.0f, 0.0f};
  r.anchorMax = {1.0f, 1.0f};
  r.pivot = {0.0f, 0.0f};
  r.anchoredPosition = {left, top};
  // The size adds to the anchors' span, so margins go in negated: 10 and 30 give -40, leaving 160
  // of 200.
  r.sizeDelta = {-(left + right), -(top + bottom)};
  return r;
}

bool RectTransform::setAnimatedProperty(std::string_view property, float value) {
  if (property == "anchoredPosition.x") anchoredPosition.x = value;
  else if (property == "anchoredPosition.y") anchoredPosition.y = value;
  else return false;
  return true;
}

}  // namespace rb
