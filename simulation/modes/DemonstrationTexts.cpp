#include "DemonstrationTexts.h"

#include <cstring>

namespace {

const DemonstrationTexts russian{
    {"Режим 1",
     {"Время, с", "Число частиц в малом объеме",
      "График зависимости числа частиц\n\tв малом объеме от времени"},
     "Приблизительное время,\nпосле которого график перестает\nбыть похожим на экспоненциальный: "},
    {"Режим 2",
     {"Время, с", "Положение частицы",
      "Телеграфный сигнал, отражающий зависимость\n\t\t\tположения частицы от времени"},
     ""},
    {"Режим 3",
     {"Время, с", "Число частиц в большом объеме",
      "График зависимости числа частиц\n\tв большом объеме от времени"},
     "Приблизительное время,\nпосле которого график перестает\nбыть похожим на линейный: "},
    {"Назад", "Пауза"},
    " секунд"};

const DemonstrationTexts english{
    {"Mode 1",
     {"Time, s", "Particles in the small volume",
      "Number of particles in the\n\tsmall volume against time"},
     "Approximate time after which\nthe plot stops looking\nexponential: "},
    {"Mode 2",
     {"Time, s", "Particle position",
      "Telegraph signal: the particle's\n\t\t\tposition against time"},
     ""},
    {"Mode 3",
     {"Time, s", "Particles in the large volume",
      "Number of particles in the\n\tlarge volume against time"},
     "Approximate time after which\nthe plot stops looking\nlinear: "},
    {"Back", "Pause"},
    " s"};

}  // namespace

Language languageNamed(const char* name)
{
    return name && std::strcmp(name, "en") == 0 ? Language::English : Language::Russian;
}

const DemonstrationTexts& demonstrationTexts(Language language)
{
    return language == Language::English ? english : russian;
}
