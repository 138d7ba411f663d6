// SPDX-License-Identifier: GPL-3.0-or-later
// Every element of the six pages as the window description gives it, written
// down here once: name, kind, place, size, picture size, settings, cursor,
// caption, font and colour, in painting order (each lies over the ones listed
// before it). Compared with the real widgets of the window just after start.
#include "tests/window/FormFixture.h"

#include "toolkit/Shape.h"
#include "toolkit/TextLabel.h"

#include <ostream>

namespace {

// Checks each page of the window against a table that states what its widgets should be. A page
// case names the button that shows the page, its caption, its place and its rows. The
// parameterised test clicks that button, compares the order of the page's child widgets with the
// rows, then hands each row to the helper for its kind, which compares picture, text or outline.
// What chooses the helper and also carries expectations: a Store must be hidden, a Box filled and
// a Frame not. Compile-time checks on element bindings and a test of the button column follow the
// page tests.
enum class What { Picture, Store, Overlay, Label, Frame, Box, Button, Widget };

// Bits rather than separate fields, so that a row can write Auto | Clear in one place. The enum is
// unscoped with an unsigned base, so the combined value goes into Row::settings without a cast.
enum : unsigned {
    Plain = 0,
    Auto = 1u << 0, // takes its picture's size
    Stretch = 1u << 1, // scales its picture to its own size
    Clear = 1u << 2, // transparent: the picture's see-through pixels show what lies beneath
    Hand = 1u << 3, // the hand cursor
};

// Negative, so it can't be mistaken for a real size. A width given as Follows is not compared at
// all; a height given as Follows is checked on labels against the number of text lines.
constexpr int Follows = -1; // the size follows the text

// An aggregate filled by position, so the order of the fields is the order of the values in every
// table below. The fields with defaults come last: a picture row can stop after its settings, and
// a button row after its character height.
struct Row
{
    // Qt object name. It is both the key for finding the widget and the entry compared in the
    // painting order.
    const char *name;
    What what;
    // Measured from the page's top left corner, since the test also requires the page to be the
    // direct parent.
    int left;
    int top;
    int width; // or Follows
    int height; // or Follows
    // Separate from width and height because the two can differ: Img_pruz is a 26 by 172 picture
    // stretched to 47 by 170, and Img_kl1 keeps a 166 by 153 picture in a 105 by 25 widget.
    QSize picture = {}; // pictures: the picture's own size
    unsigned settings = Plain;
    const char *text = nullptr; // labels and buttons; the class a made widget is
    int pixels = 0; // character height
    // Buttons leave it at 0, which is never compared, because the text check returns for a button
    // before it reaches the colour.
    QRgb colour = 0; // text colour, or a shape's outline
};

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Maroon = qRgb(128, 0, 0);
constexpr QRgb Grey = qRgb(128, 128, 128);

// Rows run from the bottom of the painting order to the top. Shape1 comes before Image1 because it
// surrounds it: 22 to 302 across against 24 to 300 leaves a border of 2 pixels on each side.
const Row Title[] = {
    {"Shape1", What::Frame, 22, 38, 280, 180, {}, Plain, nullptr, 0, Black},
    {"Image1", What::Picture, 24, 40, 276, 176, {276, 176}, Auto},
    {"Image2", What::Picture, 312, 64, 569, 27, {569, 27}, Auto | Clear},
    {"Label1", What::Label, 764, 14, Follows, Follows, {}, Plain, "Лаврова М. А., г. Кострома, 2008", 16, Black},
};

// Each frame precedes the label that lies on it. From Shape2 down the frames are stacked 3 pixels
// apart, for example 258 + 79 + 3 = 340 for Shape6, so changing one height means moving the rows
// below it as well. Captions are compared character by character, spaces included.
const Row Procedure[] = {
    {"Label2", What::Label, 8, 24, Follows, 24, {}, Plain, "Цель работы", 19, Maroon},
    {"Shape3", What::Frame, 8, 52, 649, 50, {}, Plain, nullptr, 0, Grey},
    {"Label5", What::Label, 16, 56, 464, 20, {}, Plain, "Исследовать взаимодействие тока с постоянным магнитом.", 16,
        Black},
    {"Label3", What::Label, 8, 112, Follows, 24, {}, Plain, "Оборудование", 19, Maroon},
    {"Shape4", What::Frame, 8, 140, 649, 70, {}, Plain, nullptr, 0, Grey},
    {"Label6", What::Label, 16, 144, 591, 40, {}, Plain,
        "Источник тока, реостат, ключ, витки проволоки, катушка, полосовой магнит, штатив, динамометр, амперметр, "
        "соединительные провода.",
        16, Black},
    {"Label4", What::Label, 8, 230, Follows, 24, {}, Plain, "Ход работы", 19, Maroon},
    {"Shape2", What::Frame, 8, 258, 649, 79, {}, Plain, nullptr, 0, Grey},
    {"Label8", What::Label, 16, 264, 593, 60, {}, Plain,
        "На штативе подвесьте динамометр, к динамометру прикрепите магнит, под магнитом расположите катушку и "
        "соберите  электрическую схему согласно рисунку",
        16, Black},
    {"Shape6", What::Frame, 8, 340, 649, 53, {}, Plain, nullptr, 0, Grey},
    {"Label9", What::Label, 16, 344, 602, 40, {}, Plain,
        "Установите бегунок реостата в положение, соответствующее максимальному сопротивлению.", 16, Black},
    {"Shape7", What::Frame, 8, 396, 649, 29, {}, Plain, nullptr, 0, Grey},
    {"Label13", What::Label, 12, 400, 119, 20, {}, Plain, "Замкните цепь.", 16, Black},
    {"Shape5", What::Frame, 8, 428, 649, 61, {}, Plain, nullptr, 0, Grey},
    {"Label21", What::Label, 12, 432, 565, 40, {}, Plain,
        "Изменяйте силу тока, уменьшая сопротивление реостата, и записывайте показания динамометра в таблицу.", 16,
        Black},
    {"Shape8", What::Frame, 8, 492, 649, 69, {}, Plain, nullptr, 0, Grey},
    {"Label7", What::Label, 12, 496, 636, 60, {}, Plain,
        "Измените направление тока в катушке. Проведите аналогичные измерения, также записывая результаты измерений "
        "в таблицу. Отметьте изменения показаний динамометра.",
        16, Black},
    {"Shape9", What::Frame, 8, 564, 649, 37, {}, Plain, nullptr, 0, Grey},
    {"Label10", What::Label, 12, 568, 474, 20, {}, Plain, "Нарисуйте катушку и обозначьте полюсы её магнитного поля.",
        16, Black},
    {"Image3", What::Picture, 666, 52, 324, 252, {324, 252}, Auto},
    {"Label27", What::Label, 666, 312, Follows, 20, {}, Plain, "Первый опыт", 16, Black},
    {"Image4", What::Picture, 666, 348, 324, 296, {324, 296}, Auto},
    {"Label28", What::Label, 666, 648, Follows, 20, {}, Plain, "Второй опыт", 16, Black},
};

// The order matters where elements overlap. Img_str lies on the meter Img_A, and Img_kr after it
// covers the overlay's lowest rows, 128 to 144. Tbl_rez comes last and covers the whole rectangle
// of Image7. The slider Img_polz is listed at 510, its resting place before any drag.
const Row Experiment1[] = {
    {"Lbl_rez", What::Label, 888, 224, 424, 192, {}, Plain,
        "1. Изменяйте силу тока, уменьшая сопротивление реостата, и записывайте показания динамометра в таблицу.\n"
        "2. Нарисуйте катушку и обозначьте полюсы её магнитного поля.\n"
        "3. Постройте график зависимости силы взаимодействия катушки с магнитом от силы тока, сделайте вывод.",
        19, Black},
    {"Image5", What::Picture, 40, 470, 250, 226, {250, 226}, Auto | Clear},
    {"Img_din", What::Picture, 80, 16, 154, 403, {154, 403}, Auto | Clear},
    {"Img_podv", What::Picture, 101, 193, 115, 90, {115, 90}, Auto | Clear},
    {"Img_magn", What::Picture, 117, 274, 84, 180, {84, 180}, Auto | Clear},
    {"Img_pruz", What::Picture, 135, 36, 47, 170, {26, 172}, Stretch | Clear},
    {"Img_A", What::Picture, 376, 16, 188, 257, {188, 257}, Auto | Clear},
    {"Img_BP", What::Picture, 675, 504, 155, 193, {155, 193}, Auto | Clear},
    {"Img_kl1", What::Store, 1200, 696, 105, 25, {166, 153}, Clear},
    {"Img_kl0", What::Store, 1088, 696, 105, 25, {166, 153}, Clear},
    {"Image9", What::Picture, 432, 320, 398, 137, {398, 137}, Auto | Clear},
    {"SpeedButton1", What::Button, 584, 16, 337, 26, {}, Plain, "изменить направление тока", 24},
    {"Img_npr", What::Store, 1192, 16, 35, 35, {35, 35}, Auto | Clear},
    {"Img_npo", What::Store, 1128, 16, 35, 35, {35, 35}, Auto | Clear},
    {"Img_str", What::Overlay, 397, 65, 143, 79, {143, 79}, Clear},
    {"Img_kr", What::Picture, 420, 128, 98, 21, {98, 21}, Auto},
    {"Img_fon", What::Picture, 73, 153, 787, 570, {787, 570}, Auto | Clear},
    {"Img_vkl", What::Picture, 432, 544, 166, 153, {166, 153}, Auto | Clear | Hand},
    {"Img_polz", What::Picture, 510, 328, 43, 79, {43, 79}, Auto | Clear | Hand},
    {"Img_f1", What::Store, 864, 696, 105, 25, {787, 570}, Clear},
    {"Img_f2", What::Store, 976, 696, 105, 25, {787, 570}, Clear},
    {"Image7", What::Picture, 696, 88, 675, 115, {675, 115}, Auto | Clear},
    {"Img_nt", What::Picture, 928, 16, 35, 35, {35, 35}, Auto | Clear},
    {"Tbl_rez", What::Widget, 652, 88, 719, 134, {}, Plain, "ResultsTable"},
};

// Img_mag stands between Img_r2 and Img_r1 in this order, so a magnet brought to the left is
// painted in front of the first and behind the second. Label31 has a fixed width and a height that
// follows its text, so its height is tested through its line count.
const Row Experiment2[] = {
    {"Image10", What::Picture, 376, 16, 188, 255, {188, 255}, Auto | Clear},
    {"Image11", What::Overlay, 397, 65, 143, 79, {143, 79}, Clear},
    {"Image13", What::Picture, 610, 142, 398, 137, {398, 137}, Auto | Clear},
    {"Image14", What::Picture, 859, 464, 155, 193, {155, 193}, Auto | Clear},
    {"Img_r2", What::Picture, 305, 470, 34, 120, {34, 120}, Auto | Clear},
    {"Img_shnur", What::Overlay, 260, 72, 80, 400, {80, 400}, Clear},
    {"Img_sht", What::Picture, 8, 24, 309, 710, {309, 710}, Auto | Clear},
    {"Img_np", What::Picture, 968, 40, 35, 35, {35, 35}, Auto | Clear},
    {"Image6", What::Picture, 420, 128, 98, 21, {98, 21}, Auto},
    {"Img_ff", What::Picture, 176, 38, 864, 595, {864, 595}, Auto | Clear},
    {"Img_ff1", What::Store, 1040, 560, 105, 105, {864, 595}, Plain},
    {"Img_ff2", What::Store, 1160, 560, 105, 105, {864, 595}, Plain},
    {"Image12", What::Picture, 778, 150, 43, 79, {43, 79}, Auto | Clear},
    {"Img_k", What::Picture, 616, 568, 166, 153, {166, 153}, Auto | Clear | Hand},
    {"SpeedButton2", What::Button, 610, 40, 345, 28, {}, Plain, "изменить направление тока", 24},
    {"SpeedButton3", What::Button, 610, 88, 345, 28, {}, Plain, "поменять полюса магнита", 24},
    {"Img_mag1", What::Store, 1056, 528, 105, 105, {253, 40}, Clear},
    {"Img_mag2", What::Store, 1168, 528, 105, 105, {253, 40}, Clear},
    {"Label31", What::Label, 1048, 48, 313, Follows, {}, Plain,
        "1. Поднесите к мотку проволоки магнит и понаблюдайте за движением витков проволоки. Запишите свои "
        "наблюдения.\n"
        "2. Поверните магнит и поднесите его к виткам проволоки другим полюсом. Наблюдения запишите.\n"
        "3. Измените направление тока в витках проволоки и поднесите к ним магнит сначала одним полюсом, затем "
        "другим.\n"
        "4. Покажите направление тока в витках проволоки.\n"
        "5. Объясните результаты опытов.",
        21, Black},
    {"Img_mag", What::Picture, 350, 508, 253, 40, {253, 40}, Auto | Clear | Hand},
    {"Img_r1", What::Picture, 246, 470, 59, 120, {59, 120}, Auto | Clear},
};

// The boxes don't overlap, yet their order still counts, because the whole list of names is
// compared. Shape21 therefore stays first although it is the lowest on the page.
const Row Questions[] = {
    {"Shape21", What::Box, 24, 296, 700, 81, {}, Plain, nullptr, 0, Grey},
    {"Shape10", What::Box, 24, 72, 700, 81, {}, Plain, nullptr, 0, Grey},
    {"Label44", What::Label, 32, 80, 621, 58, {}, Plain,
        "1. Какими способами можно изменить направление движения проводника с током в магнитном поле?", 24, Black},
    {"Shape20", What::Box, 24, 160, 700, 129, {}, Plain, nullptr, 0, Grey},
    {"Label25", What::Label, 40, 168, 604, 116, {}, Plain,
        "2. Как изменится движение проводника с током в магнитном поле, если одновременно изменить и направление "
        "тока в нем, и расположение полюсов магнита?",
        24, Black},
    {"Label26", What::Label, 40, 304, 635, 58, {}, Plain, "3. Направление силы Ампера определяют с помощью правила ...",
        24, Black},
};

// For What::Widget the text is a class name, passed to inherits(), and not a caption. Txt_data and
// Lbl_sost are listed this way too, so only their place, size and class are compared, not what
// they say.
const Row Report[] = {
    {"Lbl_fio", What::Label, 16, 30, Follows, Follows, {}, Plain, "Ученик:", 16, Black},
    {"Edt_fio", What::Widget, 86, 26, 320, 26, {}, Plain, "LineEntry"},
    {"Lbl_klass", What::Label, 420, 30, Follows, Follows, {}, Plain, "Класс:", 16, Black},
    {"Edt_klass", What::Widget, 478, 26, 64, 26, {}, Plain, "LineEntry"},
    {"Lbl_data", What::Label, 556, 30, Follows, Follows, {}, Plain, "Дата:", 16, Black},
    {"Txt_data", What::Widget, 604, 30, 100, 20, {}, Plain, "QLabel"},
    {"Tbl_ser1", What::Widget, 16, 64, 660, 120, {}, Plain, "ResultsTable"},
    {"Tbl_ser2", What::Widget, 16, 188, 660, 120, {}, Plain, "ResultsTable"},
    {"Grf", What::Widget, 16, 316, 690, 416, {}, Plain, "GraphView"},
    {"Lbl_vyvod", What::Label, 722, 26, Follows, Follows, {}, Plain, "Вывод:", 16, Black},
    {"Mem_vyvod", What::Widget, 722, 48, 642, 84, {}, Plain, "TextEntry"},
    {"Lbl_nabl", What::Label, 722, 142, Follows, Follows, {}, Plain, "Наблюдения к опыту 2:", 16, Black},
    {"Mem_nabl", What::Widget, 722, 164, 642, 84, {}, Plain, "TextEntry"},
    {"Lbl_vopr1", What::Label, 722, 258, 642, Follows, {}, Plain,
        "1. Какими способами можно изменить направление движения проводника с током в магнитном поле?", 16, Black},
    {"Mem_otv1", What::Widget, 722, 302, 642, 56, {}, Plain, "TextEntry"},
    {"Lbl_vopr2", What::Label, 722, 368, 642, Follows, {}, Plain,
        "2. Как изменится движение проводника с током в магнитном поле, если одновременно изменить и направление "
        "тока в нем, и расположение полюсов магнита?",
        16, Black},
    {"Mem_otv2", What::Widget, 722, 432, 642, 56, {}, Plain, "TextEntry"},
    {"Lbl_vopr3", What::Label, 722, 498, 642, Follows, {}, Plain,
        "3. Направление силы Ампера определяют с помощью правила ...", 16, Black},
    {"Mem_otv3", What::Widget, 722, 522, 642, 56, {}, Plain, "TextEntry"},
    {"Btn_pdf", What::Widget, 722, 600, 200, 30, {}, Plain, "QPushButton"},
    {"Btn_pech", What::Widget, 938, 600, 160, 30, {}, Plain, "QPushButton"},
    {"Lbl_sost", What::Widget, 722, 642, 642, 60, {}, Plain, "QLabel"},
};

// One test instance: which page to open, how, and what it should hold.
struct PageCase
{
    // Object name of the page, and also the suffix of the test's name, so it must be unique and
    // made of letters, digits or underscores.
    const char *name;
    const char *button; // the page button that shows it
    const char *caption;
    // Top left corner in the page's parent. It is kept per page because GB2 and GB3 differ from
    // the others; the size is the same for all six and stands in the test.
    QPoint place;
    // Only a view of one of the tables above. Those have static storage, so the view stays valid
    // while the tests are registered and run.
    std::span<const Row> rows;
};

const PageCase PageCases[] = {
    {"GB0", "Btn_tit", "Лабораторная работа", {8, 8}, Title},
    {"GB1", "Btn_teor", "Ход работы", {8, 8}, Procedure},
    {"GB2", "Btn_exp1", "Опыт 1", {0, 8}, Experiment1},
    {"GB3", "Button1", "Опыт 2", {8, 0}, Experiment2},
    {"GB4", "Btn_vopr", "Контрольные вопросы", {8, 8}, Questions},
    {"GB5", "Btn_otch", "Отчёт", {8, 8}, Report},
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; without it
// the case would be printed as raw bytes.
void PrintTo(const PageCase &c, std::ostream *out)
{
    *out << c.name;
}

const char *const EmbeddedFace = "Liberation Sans";

// The helpers return void because ASSERT_ macros need that. A failed ASSERT_ leaves only the
// helper, so the loop in the test goes on to the next row and one run can report several wrong
// elements.
class PageElements : public FormFixture, public testing::WithParamInterface<PageCase>
{
protected:
    // The text colour as painted: the label's pixel farthest from the page's
    // white (the letters' solid middles carry the colour unblended).
    QRgb paintedTextColour(QWidget *label)
    {
        // The grab is taken from the whole form, not from the label, so that the page under a
        // see-through label is in the image too. The label's corner therefore has to be mapped to
        // form coordinates first.
        const QImage image = form->grab(QRect(label->mapTo(form.get(), QPoint(0, 0)), label->size()))
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        // Starts at white with distance 0, so a label that paints nothing is reported as white and
        // fails against any colour in the tables.
        QRgb farthest = qRgb(255, 255, 255);
        int distance = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Sum of what each channel lacks to 255. Maroon gives 127 + 255 + 255 = 637, while
                // an edge pixel blended half with white gives about 320 and loses. Anything darker
                // than the text inside the label's rectangle would win instead, so this needs a
                // light background.
                const int d = (255 - qRed(p)) + (255 - qGreen(p)) + (255 - qBlue(p));
                if (d > distance) {
                    distance = d;
                    farthest = p;
                }
            }
        // Forces full alpha so that the value can be compared directly with one made by qRgb.
        return farthest | 0xff000000u;
    }

    // Serves pictures, stores and overlays alike; the kind matters only for visibility.
    void expectPicture(const Row &row, QWidget *widget)
    {
        // The cast gives null for a widget of another class, and the assertion below stops before
        // it is used.
        auto *picture = qobject_cast<PictureElement *>(widget);
        ASSERT_TRUE(picture) << row.name << " is not a picture";
        // Size of the loaded picture, not of the widget, whose own size the calling test has
        // already compared.
        EXPECT_EQ(picture->picture().size(), row.picture) << row.name;
        // The mask leaves the bit's own value, such as 4 for Clear, so it is turned into a bool
        // before being compared with one.
        EXPECT_EQ(picture->autoSize(), bool(row.settings & Auto)) << row.name << ": auto size";
        EXPECT_EQ(picture->stretch(), bool(row.settings & Stretch)) << row.name << ": stretch";
        EXPECT_EQ(picture->isTransparent(), bool(row.settings & Clear)) << row.name << ": transparency";
        // isHidden() asks whether the widget itself was hidden, so the answer doesn't depend on
        // whether its page is showing.
        EXPECT_EQ(picture->isHidden(), row.what == What::Store) << row.name << ": visibility";
        EXPECT_EQ(picture->cursor().shape(), row.settings & Hand ? Qt::PointingHandCursor : Qt::ArrowCursor)
            << row.name << ": cursor";
    }

    // The font and cursor checks are common to labels and buttons; after them the two kinds part,
    // since they are different classes.
    void expectText(const Row &row, QWidget *widget)
    {
        EXPECT_EQ(widget->font().family(), QLatin1String(EmbeddedFace)) << row.name;
        EXPECT_EQ(widget->font().pixelSize(), row.pixels) << row.name << ": character height";
        EXPECT_FALSE(widget->font().bold()) << row.name;
        EXPECT_FALSE(widget->font().italic()) << row.name;
        EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor) << row.name << ": cursor";
        // A button is finished here: its colour is not compared, and the cast to TextLabel further
        // down would fail for it.
        if (row.what == What::Button) {
            auto *button = qobject_cast<QPushButton *>(widget);
            ASSERT_TRUE(button) << row.name << " is not a button";
            EXPECT_EQ(button->text(), QString::fromUtf8(row.text)) << row.name;
            return;
        }
        auto *label = qobject_cast<TextLabel *>(widget);
        ASSERT_TRUE(label) << row.name << " is not a label";
        EXPECT_EQ(label->text(), QString::fromUtf8(row.text)) << row.name;
        EXPECT_EQ(paintedTextColour(label), row.colour | 0xff000000u) << row.name << ": text colour";
        // The expected height comes from the label's own line breaking, so the table needs no
        // number that would depend on where the text wraps.
        if (row.height == Follows) {
            EXPECT_EQ(label->height(), label->lineHeight() * label->lines().size()) << row.name;
        }
    }

    // Frame and Box differ only in the fill. Their outline is read from the shape's pen and not
    // from painted pixels, unlike a label's colour.
    void expectShape(const Row &row, QWidget *widget)
    {
        auto *shape = qobject_cast<Shape *>(widget);
        ASSERT_TRUE(shape) << row.name << " is not a shape";
        EXPECT_EQ(shape->penColor().rgb(), row.colour | 0xff000000u) << row.name << ": outline";
        EXPECT_EQ(shape->isFilled(), row.what == What::Box) << row.name << ": fill";
    }
};

TEST_P(PageElements, areTheDescribedOnesInPaintingOrder)
{
    const PageCase &c = GetParam();
    // The page has to be showing before the rows are checked, because the text colour is read from
    // a grab of the form, where a hidden page would not appear.
    click(form->element(c.button));
    auto *page = form->element<Page>(c.name);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), QString::fromUtf8(c.caption));
    EXPECT_EQ(page->geometry(), QRect(c.place, QSize(1380, 746)));

    // Qt paints a page's children in the order of this list.
    QStringList built, described;
    // children() also returns objects that are not widgets, which have no place in the painting
    // order. Hidden stores are widgets and stay in the list.
    for (QObject *child : page->children())
        if (child->isWidgetType())
            built << child->objectName();
    for (const Row &row : c.rows)
        described << QString::fromLatin1(row.name);
    // Comparing whole lists catches a missing, an extra and a misplaced element. It is an EXPECT_
    // so that the rows below are still checked after a mismatch.
    EXPECT_EQ(built, described);

    for (const Row &row : c.rows) {
        QWidget *widget = form->element(row.name);
        ASSERT_TRUE(widget) << row.name;
        // A widget nested deeper would have its position measured from another corner, so the
        // parent is checked along with the place.
        EXPECT_EQ(widget->parentWidget(), page) << row.name;
        EXPECT_EQ(widget->pos(), QPoint(row.left, row.top)) << row.name;
        if (row.width != Follows) {
            EXPECT_EQ(widget->width(), row.width) << row.name << ": width";
        }
        if (row.height != Follows) {
            EXPECT_EQ(widget->height(), row.height) << row.name << ": height";
        }
        // There is no default branch, so a compiler that warns about unhandled enumerators will
        // point here when a kind is added to What.
        switch (row.what) {
        case What::Picture:
        case What::Store:
        case What::Overlay:
            expectPicture(row, widget);
            break;
        case What::Label:
        case What::Button:
            expectText(row, widget);
            break;
        case What::Frame:
        case What::Box:
            expectShape(row, widget);
            break;
        case What::Widget:
            // inherits() goes by the class name in the meta-object and accepts derived classes as
            // well.
            EXPECT_TRUE(widget->inherits(row.text)) << row.name << " is no " << row.text;
            break;
        }
    }
}

// Names each instance after its page, so a failure ends in /GB3 rather than in an index.
INSTANTIATE_TEST_SUITE_P(Pages, PageElements, testing::ValuesIn(PageCases),
    [](const testing::TestParamInfo<PageCase> &info) { return info.param.name; });

// The check beside each table: one member named by two rows is refused
// while compiling, as is one member for two kinds of element.
constexpr ElementRow BoundTwice[] = {
    ::Row::picture("first", {0, 0, 1, 1}, nullptr).boundTo(&TmainForm::Img_polz),
    ::Row::picture("second", {0, 0, 1, 1}, nullptr).boundTo(&TmainForm::Img_polz),
};
static_assert(!eachMemberOnce(BoundTwice));
// The first row alone passes, which shows that the refusal above comes from the repeated member
// and not from the row itself.
static_assert(eachMemberOnce(std::span(BoundTwice).first(1)));
// Checks both directions: the needle kind is refused for a plain picture member and accepted for a
// needle overlay.
static_assert(!makes<PictureElement>(Kind::Needle) && makes<NeedleOverlay>(Kind::Needle));

// The button column and the window itself.
struct ButtonRow
{
    const char *name;
    const char *caption;
    int top;
};

// From top to bottom, in steps of 32 pixels: 25 for the button and 7 for the gap. The last one
// stands apart, 66 below its neighbour.
const ButtonRow Buttons[] = {
    {"Btn_tit", "титульный лист", 452},
    {"Btn_teor", "ход работы", 484},
    {"Btn_exp1", "задание 1", 516},
    {"Button1", "задание 2", 548},
    {"Btn_vopr", "вопросы", 580},
    {"Btn_otch", "отчёт", 612},
    {"Btn_close", "выход", 678},
};

using WindowElements = FormFixture;

// The alias only gives the fixture another name for the test output; no state is added to it.
TEST_F(WindowElements, buttonColumnAndWindowSettings)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Лабораторные работы, 11 класс"));
    EXPECT_EQ(form->font().pixelSize(), 11);
    // White here matters to the page tests too, since they find a text colour by its distance from
    // white.
    EXPECT_EQ(form->palette().color(QPalette::Window).rgb(), qRgb(255, 255, 255));
    QStringList built, described;
    // Only direct children of the form are listed, so push buttons that belong to a page, such as
    // SpeedButton1, don't get into the list.
    for (QObject *child : form->children())
        if (auto *button = qobject_cast<QPushButton *>(child))
            built << button->objectName();
    for (const ButtonRow &row : Buttons) {
        described << QString::fromLatin1(row.name);
        auto *button = form->element<QPushButton>(row.name);
        ASSERT_TRUE(button) << row.name;
        EXPECT_EQ(button->parentWidget(), form.get()) << row.name;
        // Left edge and size are common to the column. It starts at 1404, to the right of the
        // pages, which end at 8 + 1380 = 1388 at most.
        EXPECT_EQ(button->geometry(), QRect(1404, row.top, 160, 25)) << row.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(row.caption)) << row.name;
        EXPECT_EQ(button->font().family(), QLatin1String(EmbeddedFace)) << row.name;
        EXPECT_EQ(button->font().pixelSize(), 19) << row.name;
    }
    // Compared after the loop, when described is complete. An extra button on the form, which the
    // loop can't notice, fails here.
    EXPECT_EQ(built, described);
}

} // namespace
