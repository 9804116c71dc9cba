// The canvas's list of objects, brought up to date after each change of shape below it, is the
// very list a fresh walk makes: same objects, order, parents, subtree ends and UI components,
// whether the change was a new object, a destroyed one (and another made where it was), a move,
// a reorder or a component added or removed, deep in one subtree while its siblings stay as they
// were.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "UiFixture.h"
#include "engine/core/Lifecycle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/LayoutGroup.h"

namespace uitest {
namespace {

using engine::CanvasTree;
using engine::GameObject;

// One line per entry: the object, its parent's and its subtree's end, and its UI components.
std::string Listed(CanvasTree& tree, GameObject& root) {
  std::ostringstream out;
  const auto& entries = tree.Current(root);
  for (const CanvasTree::Entry& e : entries) {
    out << e.object->name() << " @" << e.object << " parent " << e.parent << " end " << e.end << " rect " << e.rect
        << " group " << e.layoutGroup << " scroll " << e.scroll << " canvasGroups";
    for (auto* g : tree.canvasGroups(e)) out << ' ' << g;
    out << " graphics";
    for (auto* g : tree.graphics(e)) out << ' ' << g;
    out << '\n';
  }
  return out.str();
}

// canvas > left (an image) > leftA (an image and a group), leftB; middle (a column) > m1, m2 > m2a;
// right > r1.
class CanvasTreeChanges : public UiFixture {
 public:
  CanvasTreeChanges() {
    left = Panel("left", {0, 0, 100, 100})->gameObject();
    leftA = Panel("leftA", {0, 0, 10, 10}, left)->gameObject();
    leftA->AddComponent<engine::CanvasGroup>();
    Box("leftB", {0, 0, 10, 10}, left);
    middle = Box("middle", {0, 0, 100, 100})->gameObject();
    middle->AddComponent<engine::VerticalLayoutGroup>();
    Panel("m1", {0, 0, 10, 10}, middle);
    m2 = Box("m2", {0, 0, 10, 10}, middle)->gameObject();
    Panel("m2a", {0, 0, 10, 10}, m2);
    right = Box("right", {0, 0, 100, 100})->gameObject();
    Panel("r1", {0, 0, 10, 10}, right);
  }
  GameObject *left = nullptr, *leftA = nullptr, *middle = nullptr, *m2 = nullptr, *right = nullptr;
};

struct ShapeChange {
  const char* what;
  std::function<void(CanvasTreeChanges&)> apply;
};

TEST_F(CanvasTreeChanges, TheListKeptUpToDateIsTheListAFreshWalkMakes) {
  const ShapeChange changes[] = {
      {"nothing yet", [](CanvasTreeChanges&) {}},
      {"a graphic added deep in the middle",
       [](CanvasTreeChanges& f) { f.m2->transform()->GetChild(0)->gameObject()->AddComponent<engine::Image>(); }},
      {"an object added under the first subtree",
       [](CanvasTreeChanges& f) {
         f.Panel("leftC", {0, 0, 5, 5}, f.left);
       }},
      // Made where the freed one was, with as many changes of shape as it had.
      {"a leaf destroyed and another with other components made in its place, under the same parent",
       [](CanvasTreeChanges& f) {
         engine::Lifecycle::DestroyNow(*f.leftA);  // as at the end of a frame, before the next layout
         GameObject* again = f.Box("leftA again", {0, 0, 10, 10}, f.left)->gameObject();
         again->AddComponent<engine::CanvasGroup>();
         again->AddComponent<engine::HorizontalLayoutGroup>();
         f.leftA = again;
       }},
      {"a subtree destroyed and one of the same shape made where it was",
       [](CanvasTreeChanges& f) {
         engine::Lifecycle::DestroyNow(*f.m2);
         f.m2 = f.Box("m2 again", {0, 0, 10, 10}, f.middle)->gameObject();
         f.Box("m2a again", {0, 0, 10, 10}, f.m2);
       }},
      {"the first subtree put last", [](CanvasTreeChanges& f) { f.left->transform()->SetAsLastSibling(); }},
      {"a subtree moved under a sibling",
       [](CanvasTreeChanges& f) { f.right->transform()->SetParent(f.m2->transform()); }},
      {"children reordered", [](CanvasTreeChanges& f) { f.middle->transform()->GetChild(1)->SetSiblingIndex(0); }},
      {"a component removed from a parent whose children stay",
       [](CanvasTreeChanges& f) {
         engine::Object::Destroy(f.left->GetComponent<engine::Image>());
         f.h.Step();
       }},
      {"a subtree taken out of the canvas", [](CanvasTreeChanges& f) { f.right->transform()->SetParent(nullptr); }},
      {"a subtree put back", [](CanvasTreeChanges& f) { f.right->transform()->SetParent(f.canvas->transform()); }},
      {"everything below the canvas destroyed",
       [](CanvasTreeChanges& f) {
         for (int i = f.canvas->transform()->childCount(); i-- > 0;) {
           engine::Object::Destroy(f.canvas->transform()->GetChild(i)->gameObject());
         }
         f.h.Step();
       }},
      {"a new subtree made",
       [](CanvasTreeChanges& f) {
         f.Panel("m1", {0, 0, 10, 10}, f.Box("new", {0, 0, 5, 5})->gameObject());
       }},
  };
  GameObject& root = *canvas->gameObject();
  for (const ShapeChange& c : changes) {
    h.Step();
    c.apply(*this);
    CanvasTree fresh;
    EXPECT_EQ(Listed(canvas->tree(), root), Listed(fresh, root)) << "after " << c.what;
  }
}

}  // namespace
}  // namespace uitest
