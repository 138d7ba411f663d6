# SPDX-License-Identifier: GPL-3.0-or-later
"""The program through a real AT-SPI client on a private bus: the tree of
every page, the texts read whole, the switches, the draggable pictures and
the meters worked through their accessible interfaces, and the experiments
done with real keys.
Usage: atspi_checks.py tree|texts|instruments|keyboard|record"""

import os

import pyatspi

from atspi_client import (PAGES, REACTION_SECONDS, differing_pixels, expect_equal, fail, fresh, run, showing, states,
                          text_of, what_it_is, within)

LABEL, IMAGE, BUTTON = pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE, pyatspi.ROLE_PUSH_BUTTON
# A draggable picture is a spin box whose text says where it stands.
SPIN = pyatspi.ROLE_SPIN_BUTTON
# The pupil's record: entry fields (of one line or several), a group of them.
FIELD, GROUP = pyatspi.ROLE_TEXT, pyatspi.ROLE_PANEL

PROCEDURE_TEXTS = [
    "Цель работы",
    "Исследовать взаимодействие тока с постоянным магнитом.",
    "Оборудование",
    "Источник тока, реостат, ключ, витки проволоки, катушка, полосовой магнит, штатив, динамометр, амперметр, "
    "соединительные провода.",
    "Ход работы",
    "На штативе подвесьте динамометр, к динамометру прикрепите магнит, под магнитом расположите катушку и "
    "соберите  электрическую схему согласно рисунку",
    "Установите бегунок реостата в положение, соответствующее максимальному сопротивлению.",
    "Замкните цепь.",
    "Изменяйте силу тока, уменьшая сопротивление реостата, и записывайте показания динамометра в таблицу.",
    "Измените направление тока в катушке. Проведите аналогичные измерения, также записывая результаты "
    "измерений в таблицу. Отметьте изменения показаний динамометра.",
    "Нарисуйте катушку и обозначьте полюсы её магнитного поля.",
]
QUESTIONS = [
    "1. Какими способами можно изменить направление движения проводника с током в магнитном поле?",
    "2. Как изменится движение проводника с током в магнитном поле, если одновременно изменить и "
    "направление тока в нем, и расположение полюсов магнита?",
    "3. Направление силы Ампера определяют с помощью правила ...",
]

# Each page's exposed elements in reading order: role and what it is, the
# name before any state after a comma (None: a text whose name is its own
# content, checked by the texts check).
TREE = {
    "Лабораторная работа": [
        (LABEL, "Наблюдение действия магнитного поля на ток"),
        (LABEL, None),
        (IMAGE, None),
    ],
    "Ход работы": [(LABEL, text) for text in PROCEDURE_TEXTS]
    + [(IMAGE, None), (LABEL, "Первый опыт"), (IMAGE, None), (LABEL, "Второй опыт")],
    "Опыт 1": [
        (IMAGE, "динамометр"),
        (IMAGE, "пружина динамометра"),
        (IMAGE, "указатель динамометра"),
        (IMAGE, "полосовой магнит на крючке динамометра"),
        (IMAGE, "катушка"),
        (IMAGE, "амперметр"),
        (BUTTON, "изменить направление тока"),
        (IMAGE, "направление тока"),
        (IMAGE, None),
        (GROUP, "клетки таблицы результатов"),
        (LABEL, None),
        (IMAGE, "реостат"),
        (SPIN, "движок реостата"),
        (IMAGE, "соединительные провода"),
        (BUTTON, "ключ"),
        (IMAGE, "источник тока"),
    ],
    "Опыт 2": [
        (IMAGE, "штатив"),
        (IMAGE, "моток проволоки на гибких проводах"),
        (SPIN, "полосовой магнит"),
        (IMAGE, "миллиамперметр"),
        (BUTTON, "изменить направление тока"),
        (IMAGE, "направление тока"),
        (BUTTON, "поменять полюса магнита"),
        (LABEL, None),
        (IMAGE, "реостат"),
        (IMAGE, "движок реостата"),
        (IMAGE, "соединительные провода"),
        (BUTTON, "ключ"),
        (IMAGE, "источник тока"),
    ],
    "Контрольные вопросы": [(LABEL, text) for text in QUESTIONS],
    "Отчёт": [
        (LABEL, "Ученик:"),
        (FIELD, "фамилия и имя ученика"),
        (LABEL, "Класс:"),
        (FIELD, "класс"),
        (LABEL, "Дата:"),
        (LABEL, None),  # the date it shows
        (GROUP, "таблица результатов опыта 1 при токе по часовой стрелке"),
        (GROUP, "таблица результатов опыта 1 при токе против часовой стрелки"),
        (IMAGE, "график зависимости силы F от силы тока I"),
        (LABEL, "Вывод:"),
        (FIELD, "вывод"),
        (LABEL, "Наблюдения к опыту 2:"),
        (FIELD, "наблюдения к опыту 2"),
    ]
    + [row for q, text in enumerate(QUESTIONS, 1) for row in [(LABEL, text), (FIELD, f"ответ на вопрос {q}")]]
    + [(BUTTON, "сохранить PDF"), (BUTTON, "печать"), (LABEL, "сообщение об отчёте")],
}
PAGE_BUTTONS = ["титульный лист", "ход работы", "задание 1", "задание 2", "вопросы", "отчёт"]


def check_tree(program):
    """The window holds the shown page and the buttons; each page, once shown, its elements."""
    for caption, button in zip(PAGES, PAGE_BUTTONS):
        program.open(button, caption)
        names = [child.name for child in fresh(program.window)]
        expect_equal(names, [caption] + PAGE_BUTTONS + ["выход"], f'the window\'s children with "{caption}" shown')
        children = list(program.page(caption))
        found = [(child.getRole(), child.name if child.getRole() == LABEL else what_it_is(child.name))
                 for child in children]
        expected = TREE[caption]
        found = [(role, name if want is not None else None) for (role, name), (_, want) in zip(found, expected)]
        expect_equal(found, expected, f'the elements of "{caption}"')
        for child in children:
            if not child.name:
                fail(f'an unnamed {child.getRoleName()} on "{caption}"')
            if not showing(child):
                fail(f'"{child.name}" on the shown page "{caption}" is not showing')
        if caption.startswith("Опыт"):
            switch = program.element(caption, "ключ", BUTTON)
            if states(switch) & {pyatspi.STATE_PRESSED, pyatspi.STATE_CHECKED}:
                fail(f'the switch of "{caption}" is pressed before anyone touched it')
            expect_equal(program.reading(caption, "ключ"), "цепь разомкнута", f'the switch of "{caption}"')
            draggable = "движок реостата" if caption == "Опыт 1" else "полосовой магнит"
            for name, keys in [(draggable, ["Клавиша К", "Стрелки влево и вправо", "Page Up", "Home"]),
                               ("ключ", ["Клавиша К"])]:
                for key in keys:
                    if key not in program.description(caption, name):
                        fail(f'the description of "{name}" does not name the key "{key}"')


def check_texts(program):
    for button, caption, expected in [("ход работы", "Ход работы", PROCEDURE_TEXTS + ["Первый опыт", "Второй опыт"]),
                                      ("вопросы", "Контрольные вопросы", QUESTIONS)]:
        program.open(button, caption)
        texts = [text_of(child) for child in program.page(caption) if child.getRole() == LABEL]
        expect_equal(texts, expected, f'the texts of "{caption}", read whole')
        names = [child.name for child in program.page(caption) if child.getRole() == LABEL]
        expect_equal(names, expected, f'the names of the texts of "{caption}"')


def check_instruments(program):
    program.open("задание 1", "Опыт 1")
    switch = program.element("Опыт 1", "ключ", BUTTON)
    program.wait_reading("Опыт 1", "амперметр", "0 ампер")
    program.wait_reading("Опыт 1", "динамометр", "1 ньютон")

    program.press(switch)
    within(REACTION_SECONDS, lambda: {pyatspi.STATE_PRESSED, pyatspi.STATE_CHECKED} <= states(switch),
           "the switch pressed and checked after its press action")
    program.wait_reading("Опыт 1", "ключ", "цепь замкнута")
    # Slider Left 600: 3/5 of 90 is 54 degrees of 60 per ampere, 2/5 of 90 is 36 px of 80 per newton.
    program.set_value("Опыт 1", "движок реостата", 600)
    program.wait_reading("Опыт 1", "амперметр", "0,9 ампера")
    program.wait_reading("Опыт 1", "динамометр", "1,45 ньютона")
    expect_equal(text_of(program.element("Опыт 1", "движок реостата")), "сопротивление 55 процентов от наибольшего",
                 "where the slider stands")
    # One step of the slider's increase action, as the arrow key makes it: 610 gives 60 degrees and 40 px.
    program.act(program.element("Опыт 1", "движок реостата"), "Increase")
    program.wait_value("Опыт 1", "движок реостата", 610, "after the increase action")
    program.wait_reading("Опыт 1", "амперметр", "1 ампер")
    program.wait_reading("Опыт 1", "динамометр", "1,5 ньютона")
    program.set_value("Опыт 1", "движок реостата", 710)
    program.wait_reading("Опыт 1", "амперметр", "2 ампера")
    program.wait_reading("Опыт 1", "динамометр", "2 ньютона")
    program.press(program.element("Опыт 1", "изменить направление тока"))
    program.wait_reading("Опыт 1", "динамометр", "0 ньютонов")
    program.press(switch)
    within(REACTION_SECONDS, lambda: not states(switch) & {pyatspi.STATE_PRESSED, pyatspi.STATE_CHECKED},
           "the switch released after a second press")
    program.wait_reading("Опыт 1", "амперметр", "0 ампер")
    program.wait_reading("Опыт 1", "динамометр", "1 ньютон")
    program.wait_value("Опыт 1", "движок реостата", 510, "the switch opened")

    program.open("задание 2", "Опыт 2")
    program.press(program.element("Опыт 2", "ключ", BUTTON))
    program.wait_reading("Опыт 2", "миллиамперметр", "50 миллиампер, стрелка вправо")
    program.set_value("Опыт 2", "полосовой магнит", 290)
    program.wait_reading("Опыт 2", "моток проволоки на гибких проводах", "отклонился вправо на 15 пикселей")
    expect_equal(text_of(program.element("Опыт 2", "полосовой магнит")), "вдвинут в моток на 50 процентов",
                 "where the magnet stands")
    program.press(program.element("Опыт 2", "поменять полюса магнита"))
    program.set_value("Опыт 2", "полосовой магнит", 230)
    program.wait_reading("Опыт 2", "моток проволоки на гибких проводах", "отклонился влево на 30 пикселей")
    program.press(program.element("Опыт 2", "изменить направление тока"))
    program.wait_reading("Опыт 2", "миллиамперметр", "50 миллиампер, стрелка влево")
    program.wait_reading("Опыт 2", "моток проволоки на гибких проводах", "висит прямо")


def check_keyboard(program):
    """Both experiments from start to the far end and back with real keys;
    each painted page equals the one after the same drag of the mouse."""
    shots = os.environ["E2E_TMP"]
    program.focus()
    # Tab order: титульный лист, ход работы, задание 1, вопросы, отчёт, выход, задание 2.
    program.keys("Tab", "Tab", "space")
    within(REACTION_SECONDS, lambda: program.shown_page() == "Опыт 1", "experiment 1 shown after Tab, Tab, Space")
    program.keys("r")  # the key К in the Latin layout
    within(REACTION_SECONDS, lambda: pyatspi.STATE_PRESSED in states(program.element("Опыт 1", "ключ")),
           "switch closed by К")
    for keys, left, ammeter, dynamometer in [
        (["Right"], 520, "0,1 ампера", "1,05 ньютона"),
        (["Right", "Right", "Left"], 530, "0,2 ампера", "1,1 ньютона"),
        (["Prior"], 580, "0,7 ампера", "1,35 ньютона"),
        (["End"], 710, "2 ампера", "2 ньютона"),
        (["Right"], 710, "2 ампера", "2 ньютона"),
    ]:
        program.keys(*keys)
        program.wait_value("Опыт 1", "движок реостата", left, f"after {keys}")
        program.wait_reading("Опыт 1", "амперметр", ammeter)
        program.wait_reading("Опыт 1", "динамометр", dynamometer)
    by_keys = program.screenshot(f"{shots}/exp1-keys-far.png")
    program.keys("Next", "Home")
    program.wait_value("Опыт 1", "движок реостата", 510, "after Page Down, Home")
    program.wait_reading("Опыт 1", "амперметр", "0 ампер")
    back_by_keys = program.screenshot(f"{shots}/exp1-keys-back.png")

    # The same with the mouse: the slider (43 x 79 at page 510, 328; page at 0, 8) grabbed at its middle.
    program.drag((531, 375), (731, 375))
    program.wait_reading("Опыт 1", "амперметр", "2 ампера")
    by_mouse = program.screenshot(f"{shots}/exp1-drag-far.png")
    program.drag((731, 375), (531, 375))
    back_by_mouse = program.screenshot(f"{shots}/exp1-drag-back.png")
    expect_pictures_equal(by_keys, by_mouse, "experiment 1 at the far end")
    expect_pictures_equal(back_by_keys, back_by_mouse, "experiment 1 back at the start")

    program.keys("Tab", "Tab", "Tab", "Tab", "space")
    within(REACTION_SECONDS, lambda: program.shown_page() == "Опыт 2",
           "experiment 2 shown after Tab to задание 2 and Space")
    program.keys("Cyrillic_ka")  # the key К in the Russian layout
    program.wait_reading("Опыт 2", "миллиамперметр", "50 миллиампер, стрелка вправо")
    for keys, left, ring in [
        (["Left"], 340, "отклонился вправо на 2 пикселя"),
        (["Next"], 300, "отклонился вправо на 12 пикселей"),
        (["Home"], 230, "отклонился вправо на 30 пикселей"),
        (["Left"], 230, "отклонился вправо на 30 пикселей"),
    ]:
        program.keys(*keys)
        program.wait_value("Опыт 2", "полосовой магнит", left, f"after {keys}")
        program.wait_reading("Опыт 2", "моток проволоки на гибких проводах", ring)
    by_keys = program.screenshot(f"{shots}/exp2-keys-far.png")
    program.keys("Prior", "End")
    program.wait_reading("Опыт 2", "моток проволоки на гибких проводах", "висит прямо")
    back_by_keys = program.screenshot(f"{shots}/exp2-keys-back.png")

    # The magnet (253 x 40 at page 350, 508; page at 8, 0) grabbed 40 px in.
    program.drag((398, 528), (278, 528))
    program.wait_reading("Опыт 2", "моток проволоки на гибких проводах", "отклонился вправо на 30 пикселей")
    by_mouse = program.screenshot(f"{shots}/exp2-drag-far.png")
    program.drag((278, 528), (398, 528))
    back_by_mouse = program.screenshot(f"{shots}/exp2-drag-back.png")
    expect_pictures_equal(by_keys, by_mouse, "experiment 2 at the far end")
    expect_pictures_equal(back_by_keys, back_by_mouse, "experiment 2 back at the start")

    # Н and П (in the Russian layout) reverse the current and the poles.
    program.keys("Cyrillic_en")
    program.wait_reading("Опыт 2", "миллиамперметр", "50 миллиампер, стрелка влево")
    program.keys("Cyrillic_pe", "Home")
    program.wait_reading("Опыт 2", "моток проволоки на гибких проводах", "отклонился вправо на 30 пикселей")


def check_record(program):
    """The results table as a screen reader meets it: each cell named by its
    row and column, what real keys type read back through the text interface
    with the hint of a wrong reading, and the same readings in the report's
    table and in the words of its graph."""
    program.focus()
    program.open("задание 1", "Опыт 1")
    cells = list(program.element("Опыт 1", "клетки таблицы результатов"))
    expected = [f"{row}, опыт {m}" for m in range(1, 6) for row in ("сила тока I в амперах", "сила F в ньютонах")]
    expect_equal([cell.name for cell in cells], expected, "the cells of the table on the bench")
    if any(cell.getRole() != FIELD for cell in cells):
        fail("a cell of the table is not a text field")
    program.keys("Cyrillic_te", "0", "comma", "4", "Tab", "1", "comma", "2", "Tab", "5")
    within(REACTION_SECONDS, lambda: [text_of(fresh(cell)) for cell in cells[:3]] == ["0,4", "1,2", "5"],
           "the cells read what was typed")
    within(REACTION_SECONDS, lambda: fresh(cells[2]).description
           == "ток по часовой стрелке. амперметр показывает от 0 до 2 А", "the hint of a reading beyond the scale")
    program.keys("Escape")
    program.open("отчёт", "Отчёт")
    report = list(program.element("Отчёт", "таблица результатов опыта 1 при токе по часовой стрелке"))
    expect_equal([text_of(fresh(cell)) for cell in report[:3]], ["0,4", "1,2", "5"], "the report's table")
    graph = program.description("Отчёт", "график зависимости силы F от силы тока I")
    expect_equal(graph, "ток по часовой стрелке: точки 0,4 А и 1,2 Н. ток против часовой стрелки: точек нет.",
                 "the graph in words")


def expect_pictures_equal(first, second, what):
    count = differing_pixels(first, second)
    if count:
        fail(f"{what}: the page after the keys and after the drag differ in {count} pixels ({first}, {second})")


if __name__ == "__main__":
    run({"tree": check_tree, "texts": check_texts, "instruments": check_instruments, "keyboard": check_keyboard,
         "record": check_record})
