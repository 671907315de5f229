#include "content/menu/MenuLanguage.h"

#include <array>
#include <map>

#include "language/LanguageScript.h"
#include "platform/Application.h"
#include "platform/Contract.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "progress/SavedKeys.h"

namespace sprint {

namespace {

using Words = std::array<const char*, static_cast<size_t>(MenuTextId::Count)>;

// Settings, Screen shake, Volume, Tap to run, Language, Creative; Paused, Resume, Menu, On, Off.
const std::map<std::string, Words>& Table() {
  static const std::map<std::string, Words> table = {
      {"English",
       {"Settings", "Screen shake", "Volume", "Tap to run", "Language", "Creative", "Paused",
        "Resume", "Menu", "On", "Off", "Everyone else is over the line!"}},
      {"French",
       {"Paramètres", "Secousses", "Volume", "Toucher pour courir", "Langue", "Créatif", "Pause",
        "Reprendre", "Menu", "Oui", "Non", "Tous les autres ont franchi la ligne !"}},
      {"German",
       {"Einstellungen", "Wackeln", "Lautstärke", "Tippen zum Laufen", "Sprache", "Kreativ",
        "Pause", "Weiter", "Menü", "An", "Aus", "Alle anderen sind schon im Ziel!"}},
      {"Russian",
       {"Настройки", "Тряска", "Громкость", "Бег касанием", "Язык", "Творчество", "Пауза",
        "Продолжить", "Меню", "Вкл", "Выкл", "Все остальные уже финишировали!"}},
      {"Spanish",
       {"Ajustes", "Vibración", "Volumen", "Toca para correr", "Idioma", "Creativo", "Pausa",
        "Reanudar", "Menú", "Sí", "No", "¡Todos los demás ya están en la meta!"}},
      {"Japanese",
       {"設定", "画面の揺れ", "音量", "タップで走る", "言語", "クリエイティブ", "一時停止", "再開",
        "メニュー", "オン", "オフ", "ほかのみんなはゴールしました！"}},
      {"ChineseSimplified",
       {"设置", "屏幕震动", "音量", "点击奔跑", "语言", "创意", "已暂停", "继续", "菜单", "开",
        "关", "其他人都已冲过终点！"}},
      {"ChineseTraditional",
       {"設定", "螢幕震動", "音量", "點擊奔跑", "語言", "創意", "已暫停", "繼續", "選單", "開",
        "關", "其他人都已衝過終點！"}},
      {"Italian",
       {"Impostazioni", "Vibrazione", "Volume", "Tocca per correre", "Lingua", "Creativo", "Pausa",
        "Riprendi", "Menu", "Sì", "No", "Tutti gli altri hanno tagliato il traguardo!"}},
      {"Portuguese",
       {"Definições", "Tremor", "Volume", "Toque para correr", "Idioma", "Criativo", "Pausa",
        "Retomar", "Menu", "Sim", "Não", "Todos os outros já cruzaram a meta!"}},
  };
  return table;
}

// The string table is built when the language object wakes, after the scene is built.
class MenuWake : public Behaviour {
 public:
  std::function<void()> action;
  void Awake() override {
    if (action) action();
  }
};

}  // namespace

void OnMenuWake(GameObject* object, std::function<void()> action) {
  if (object) object->AddComponent<MenuWake>()->action = std::move(action);
}

void LocaliseMenuWord(Text* label, MenuTextId id) {
  SPOTLIGHT_EXPECT(label, "the label to localise was built");
  Ref<Text> ref(label);
  OnMenuWake(&label->gameObject(), [ref, id] {
    if (ref) ref->SetText(MenuText(id));
  });
}

std::string MenuText(MenuTextId id) {
  auto it = Table().find(LanguageScript::language);
  if (it == Table().end()) it = Table().find("English");
  return it->second[static_cast<size_t>(id)];
}

const std::vector<std::string>& MenuLanguageNames() {
  static const std::vector<std::string> names = [] {
    const std::map<std::string, std::string> own = {
        {"English", "English"},
        {"French", "Français"},
        {"German", "Deutsch"},
        {"Russian", "Русский"},
        {"Spanish", "Español"},
        {"Japanese", "日本語"},
        {"ChineseSimplified", "简体中文"},
        {"ChineseTraditional", "繁體中文"},
        {"Italian", "Italiano"},
        {"Portuguese", "Português"},
    };
    std::vector<std::string> list;
    for (const std::string& language : Application::KnownLanguages()) {
      auto it = own.find(language);
      list.push_back(it != own.end() ? it->second : language);
    }
    return list;
  }();
  return names;
}

int MenuLanguageIndex() {
  // The table in use is English for a system language that has no translation selected.
  const std::vector<std::string>& known = Application::KnownLanguages();
  if (LanguageScript::common_language != LanguageScript::EnglishTexts())
    for (size_t i = 0; i < known.size(); ++i)
      if (known[i] == LanguageScript::language) return static_cast<int>(i);
  return 0;
}

void SwitchMenuLanguage(int index) {
  const std::vector<std::string>& known = Application::KnownLanguages();
  if (index < 0 || static_cast<size_t>(index) >= known.size()) return;
  LanguageScript* table = FindObjectOfType<LanguageScript>(true);
  if (!table) return;
  SavedKeys::Language.Set(known[static_cast<size_t>(index)]);
  LanguageScript::language = known[static_cast<size_t>(index)];
  table->Define_english();
  table->Define_Others();
  // Every label fills itself as the menu is built again, with the settings still open.
  SavedKeys::ShouldOpenSettings.Set(1);
  SavedKeys::Save();
  SceneManager::LoadScene(0);
}

}  // namespace sprint
