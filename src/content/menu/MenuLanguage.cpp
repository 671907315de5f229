#include "content/menu/MenuLanguage.h"

#include "language/GameLanguages.h"
#include "language/LanguageScript.h"
#include "language/StringTable.h"
#include "language/TextIds.h"
#include "platform/Contract.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "progress/SavedKeys.h"

namespace sprint {

namespace {

static_assert(kMenuWordIds.size() == static_cast<size_t>(MenuTextId::Count));

// The string table is built when the language object wakes, after the scene is built.
// The action comes with the component, so it runs even where Awake follows AddComponent at once.
class MenuWake : public Behaviour {
 public:
  explicit MenuWake(std::function<void()> wakeAction) : action(std::move(wakeAction)) {}
  std::function<void()> action;
  void Awake() override {
    if (action) action();
  }
};

}  // namespace

void OnMenuWake(GameObject* object, std::function<void()> action) {
  if (object) object->AddComponent<MenuWake>(std::move(action));
}

void LocaliseMenuWord(Text* label, MenuTextId id) {
  SPOTLIGHT_EXPECT(label, "the label to localise was built");
  Ref<Text> ref(label);
  OnMenuWake(&label->gameObject(), [ref, id] {
    if (ref) ref->SetText(MenuText(id));
  });
}

std::string MenuText(MenuTextId id) {
  return LanguageScript::Text(kMenuWordIds[static_cast<size_t>(id)]);
}

std::vector<std::string> MenuLanguageNames() {
  std::vector<std::string> names;
  StringTable* table = StringTable::Ensure();
  for (const std::string& language : KnownLanguages())
    names.push_back(table ? table->OwnName(language) : language);
  return names;
}

int MenuLanguageIndex() {
  // The table in use is English for a system language that has no translation selected.
  const std::vector<std::string>& known = KnownLanguages();
  const std::string inUse = LanguageScript::languageInUse();
  for (size_t i = 0; i < known.size(); ++i)
    if (known[i] == inUse) return static_cast<int>(i);
  return 0;
}

void SwitchMenuLanguage(int index) {
  const std::vector<std::string>& known = KnownLanguages();
  if (index < 0 || static_cast<size_t>(index) >= known.size()) return;
  LanguageScript* table = FindObjectOfType<LanguageScript>(true);
  if (!table) return;
  SavedKeys::Language.Set(known[static_cast<size_t>(index)]);
  LanguageScript::SetLanguage(known[static_cast<size_t>(index)]);
  table->Define_english();
  table->Define_Others();
  // Every label fills itself as the menu is built again, with the settings still open.
  SavedKeys::ShouldOpenSettings.Set(1);
  SavedKeys::Save();
  SceneManager::LoadScene(0);
}

}  // namespace sprint
