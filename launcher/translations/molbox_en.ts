<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Launch</name>
    <message>
        <source>Выбор параметров</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Вы выбрали некорректную для отображения конфигурацию, радиус изменен на </source>
        <translation>These particles do not fit into the small volume on this screen, so the radius has been reduced to </translation>
    </message>
    <message>
        <source>Частицы не проходят в такое узкое отверстие, диаметр отверстия изменен на </source>
        <translation>These particles cannot pass through so narrow a hole, so the hole has been widened to </translation>
    </message>
    <message>
        <source>Ок</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Запуск демонстрации</source>
        <translation>Launch</translation>
    </message>
    <message>
        <source>Не удалось запустить программу демонстрации %1.</source>
        <translation>The demonstration program %1 could not be started.</translation>
    </message>
</context>
<context>
    <name>MolboxGUI</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:14pt;&quot;&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Amita&apos;,&apos;cursive&apos;; font-size:16pt;&quot;&gt;Молекулярный ящик: динамика числа частиц в двумерном газе&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:14pt;&quot;&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;Amita&apos;,&apos;cursive&apos;; font-size:16pt;&quot;&gt;Molecular box: particle-number dynamics in a two-dimensional gas&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Демонстрации</source>
        <translation>Demonstrations</translation>
    </message>
    <message>
        <source>Теоретическая справка</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Об авторах</source>
        <translation>About the authors</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:16pt;&quot;&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:12pt;&quot;&gt;Программа «Molbox» — учебная демонстрация к курсу молекулярной физики. Твёрдые диски движутся и упруго сталкиваются в сосуде, перегородка с отверстием делит его на малый и большой объёмы; программа считает частицы, строит график их числа от времени рядом с теоретической кривой и отмечает, когда измерение расходится с теорией. Её написала команда проекта Molbox: моделирование газа на SFML, построение графиков gnuplot, окно запуска на Qt. Molbox — свободная программа: её можно распространять и изменять на условиях GNU General Public License версии 3 или любой более поздней.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type=&quot;text/css&quot;&gt;p { white-space: pre-wrap; }&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:16pt;&quot;&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:12pt;&quot;&gt;Molbox is a teaching demonstration for a course in molecular physics. Hard discs move and collide elastically in a vessel; a partition with a hole divides it into a small and a large volume. The program counts the particles, plots their number against time beside the theoretical curve and marks the moment the measurement departs from the theory. Written by the Molbox project team, with SFML for the gas simulation, gnuplot for the plots and Qt for the launcher. Molbox is free software: you may pass it on and change it under the GNU General Public License, version 3 or any later version.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;&lt;p align=&quot;center&quot;&gt;&lt;img src=&quot;theory_full.png&quot; width=&quot;760&quot; /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot; font-family:&apos;Segoe UI&apos;; font-size:9pt;&quot;&gt;&lt;p align=&quot;center&quot;&gt;&lt;img src=&quot;theory_full_en.png&quot; width=&quot;760&quot; /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Launch</translation>
    </message>
    <message>
        <source>Количество частиц</source>
        <translation>Number of particles</translation>
    </message>
    <message>
        <source>Введено:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Радиус частиц</source>
        <translation>Particle radius</translation>
    </message>
    <message>
        <source>Максимальная начальная скорость</source>
        <translation>Maximum initial speed (pixels per frame)</translation>
    </message>
    <message>
        <source>Размер малого объема</source>
        <translation>Small volume (fraction of screen height)</translation>
    </message>
    <message>
        <source>Диаметр отверстия</source>
        <translation>Hole width (fraction of screen height)</translation>
    </message>
    <message>
        <source>Вы уверены, что хотите закрыть программу?</source>
        <translation>Are you sure you want to quit?</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Запуск демонстрации</source>
        <translation>Launch</translation>
    </message>
    <message>
        <source>Демонстрация уже запущена. Закройте её окно, чтобы начать новую.</source>
        <translation>A demonstration is already running. Close its window to start a new one.</translation>
    </message>
    <message>
        <source>Выбор анимации</source>
        <translation>Launch</translation>
    </message>
    <message>
        <source>Вы не выбрали режим</source>
        <translation>No demonstration selected.</translation>
    </message>
</context>
</TS>
