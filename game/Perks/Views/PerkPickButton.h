#pragma once
// Game::PerkPickButton — a perk card: icon, name, description and value of one perk, and a click
// that takes it.
//
// - At creation it takes the first Button among its children as `_button` and makes its click
//   call OnButtonClicked.
// - SetPerk(perk): `_icon` shows perk.icon; `_name` and `_description` the translations of the
//   perk's terms; `_value` the text of ValueText(perk.value).
// - ValueText(v): "+" for v >= 0, else "-", then round(v) in decimal when v >= 1, otherwise
//   round(|v x 100|) (single precision) followed by "%": 0.1 "+10%", 1.5 "+2", 2.5 "+2",
//   -0.2 "-20%", 0 "+0%", -1.5 "-150%" (below 1 every value reads as a share).
// - OnButtonClicked(): PerkManager::AddPerk with the card's perk (owned, announced and saved),
//   then Close() on the first LevelUpPanel among the card's parents, which opens the next waiting
//   level with an offer that leaves that perk out.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/data/Fields.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Game {

struct PerkConfig;

class PerkPickButton : public engine::Behaviour {
 public:
  void SetPerk(const PerkConfig& perk);
  void OnButtonClicked();
  const PerkConfig* perk() const { return _perkConfig; }

  static std::string ValueText(float value);
  static void Describe(engine::Fields<PerkPickButton> f);

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> _description;
  engine::Ref<engine::Text> _value;
  engine::Ref<engine::Button> _button;
  const PerkConfig* _perkConfig = nullptr;
  engine::Subscription _clicked;
};

}  // namespace Game
