# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil who cannot see the screen does the whole laboratory work: with the
keyboard alone, hearing only what a screen reader reads through AT-SPI.
Usage: atspi_walk.py walk"""

import pyatspi

from atspi_client import expect_equal, fail, fresh, run, showing, stable, states, text_of


class Pupil:
    def __init__(self, program):
        self.program = program
        self.notes = []

    # --- what the pupil hears
    def focused_button(self):
        def focused():
            for child in self.program.window:
                if pyatspi.STATE_FOCUSED in states(child):
                    return child.name
            return None

        return stable(focused)

    def page(self):
        return stable(self.program.shown_page)

    def read_page(self):
        """Everything a screen reader reads out on the shown page, in order."""
        page = self.program.page(self.page())
        heard = []
        for child in page:
            if not showing(child):
                fail(f'"{child.name}" on the shown page is not showing')
            if child.getRole() == pyatspi.ROLE_LABEL:
                heard.append(text_of(child))
            else:
                heard.append(" ".join(part for part in [child.name, fresh(child).description] if part))
        return heard

    def hear(self, name):
        element = self.program.element(self.page(), name)
        return stable(lambda: fresh(element).description)

    # --- what the pupil does
    def press(self, *keys):
        self.program.keys(*keys)

    def go_to(self, button):
        """Tab to a page button, as the screen reader names each, then Space."""
        for _ in range(6):
            if self.focused_button() == button:
                self.press("space")
                return
            self.press("Tab")
        fail(f'Tab never reached "{button}"')

    def write_down(self, *values):
        self.notes.append(values)


def walk(program):
    pupil = Pupil(program)
    program.focus()

    # The title page: the title of the work and its author.
    expect_equal(pupil.page(), "Лабораторная работа", "the first page")
    title = pupil.read_page()
    expect_equal(title[0], "Наблюдение действия магнитного поля на ток", "the title heard first")
    expect_equal(pupil.focused_button(), "титульный лист", "the button focused at the start")

    # The procedure: aim, equipment and the steps, then the two set-ups.
    pupil.go_to("ход работы")
    procedure = pupil.read_page()
    expect_equal(procedure[1], "Исследовать взаимодействие тока с постоянным магнитом.", "the aim")
    if not any(step.startswith("Установите бегунок реостата") for step in procedure):
        fail(f"the steps of the procedure are not heard: {procedure}")

    # Experiment 1: close the switch, the slider at maximum resistance, then
    # five measurements of current and force in each direction of the current.
    pupil.go_to("задание 1")
    bench = pupil.read_page()
    if not any(line.startswith("ключ цепь разомкнута") for line in bench):
        fail(f"the open switch is not heard on the bench: {bench}")
    pupil.press("Cyrillic_ka")
    if not pupil.hear("ключ").startswith("цепь замкнута"):
        fail("the switch is not heard closed after К")
    pupil.press("Home")
    for direction in (1, 2):
        for _ in range(5):
            pupil.press("Right", "Right", "Right", "Right")
            pupil.write_down(direction, pupil.hear("амперметр"), pupil.hear("динамометр"))
        pupil.press("Home")
        if direction == 1:
            pupil.press("Cyrillic_en")
            expect_equal(pupil.hear("направление тока"), "против часовой стрелки", "the reversed current")
    expect_equal(pupil.notes, [
        (1, "0,4 А", "1,2 Н"), (1, "0,8 А", "1,4 Н"), (1, "1,2 А", "1,6 Н"), (1, "1,6 А", "1,8 Н"), (1, "2 А", "2 Н"),
        (2, "0,4 А", "0,8 Н"), (2, "0,8 А", "0,6 Н"), (2, "1,2 А", "0,4 Н"), (2, "1,6 А", "0,2 Н"), (2, "2 А", "0 Н"),
    ], "the results table of experiment 1")
    pupil.notes.clear()

    # Experiment 2: the magnet into the ring and out, with either pole and
    # either direction of the current; the ring's swing is what is heard.
    pupil.go_to("задание 2")
    pupil.read_page()
    pupil.press("Cyrillic_ka")
    expect_equal(pupil.hear("миллиамперметр"), "50 мА, стрелка вправо", "the milliammeter with the circuit closed")
    for change in (None, "Cyrillic_pe", "Cyrillic_en"):
        if change:
            pupil.press(change)
        pupil.press("Home")
        pupil.write_down(pupil.hear("полосовой магнит").split(".")[0], pupil.hear("направление тока"),
                         pupil.hear("моток проволоки на гибких проводах"))
        pupil.press("End")
        expect_equal(pupil.hear("моток проволоки на гибких проводах"), "висит прямо", "the ring with the magnet out")
    expect_equal(pupil.notes, [
        ("к мотку обращён южный полюс S, красный", "по часовой стрелке", "отклонился вправо на 30 пикселей"),
        ("к мотку обращён северный полюс N, синий", "по часовой стрелке", "отклонился влево на 30 пикселей"),
        ("к мотку обращён северный полюс N, синий", "против часовой стрелки", "отклонился вправо на 30 пикселей"),
    ], "the observations of experiment 2")

    # The control questions, and the end of the work.
    pupil.go_to("вопросы")
    questions = pupil.read_page()
    expect_equal(len(questions), 3, "the number of questions heard")
    expect_equal(questions[2], "3. Направление силы Ампера определяют с помощью правила ...", "the last question")
    pupil.press("Escape")


if __name__ == "__main__":
    run({"walk": walk})
