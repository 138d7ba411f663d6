// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/soak/Invariants.h"

#include "app/Unit1.h"
#include "overlays/NeedleOverlay.h"
#include "overlays/rules/Leads.h"
#include "overlays/rules/Needle.h"
#include "tests/soak/MagnetWatch.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/rules/Colours.h"

#include <cmath>

namespace {

// Compares the whole form with its own module state and reports the first rule that does not hold.
// The constructor copies the store pictures and the fixed rows from a fresh form and starts a
// MagnetWatch. check() then works out, from the state and the Left of slider and magnet, where
// everything should stand, and compares the overlays with pictures that needleAt() and leadsAt()
// paint once and keep. What the MagnetWatch saw between two checks is added near the end.
const char *const Stores[]
    = {"Img_kl0", "Img_kl1", "Img_npo", "Img_npr", "Img_f1", "Img_f2", "Img_ff1", "Img_ff2", "Img_mag1", "Img_mag2"};

// The rules break as sentences: "slider: Left 730 outside 510..710".
struct Report
{
    // Only the first break is kept, so the order of the checks in check() decides which rule is
    // named when several are broken at once.
    std::optional<Violation> found;

    bool fail(const char *rule, const QString &detail)
    {
        if (!found)
            found = Violation {QString::fromLatin1(rule), detail};
        return false;
    }
};

// Serves the detail text only. It compares with what the stores hold now, not with the copies in
// m_stores; if two stores hold equal images, the first in Stores is named.
QString pictureName(const TmainForm &form, const PictureElement *element)
{
    for (const char *store : Stores)
        if (element->picture().image == form.element<PictureElement>(store)->picture().image)
            return QString::fromLatin1(store);
    return QStringLiteral("a picture of no store");
}

} // namespace

// Needs a form that nobody has used yet, since what it shows here is the standard for the later
// checks. The MagnetWatch keeps a reference to this same form, so check() must be given that form
// too.
Invariants::Invariants(const TmainForm &fresh)
    : m_sliderTop(fresh.Img_polz->Top())
    , m_magnetTop(fresh.Img_mag->Top())
{
    // A QImage copy shares its pixels until one side is written to, when Qt separates the two; a
    // store painted over later therefore still differs from its copy.
    for (const char *store : Stores)
        m_stores.insert(QString::fromLatin1(store), fresh.element<PictureElement>(store)->picture().image);
    m_magnet = std::make_unique<MagnetWatch>(fresh);
}

// Defined here because unique_ptr needs the complete MagnetWatch to delete it, and the header only
// declares that class.
Invariants::~Invariants() = default;

// Paints the needle for an angle at its first use and keeps it, as check() asks for two angles at
// every call. The reference points into the hash, where a later insert may move the entries, so
// use it before the next call.
const QImage &Invariants::needleAt(int degrees)
{
    auto found = m_needles.find(degrees);
    if (found == m_needles.end()) {
        Canvas canvas(Needle::OverlayWidth, Needle::OverlayHeight);
        canvas.setPenColor(Colours::clBlack);
        canvas.setBrushColor(Colours::clBlue);
        Needle::paint(canvas, Needle::tipFor(degrees));
        found = m_needles.insert(degrees, canvas.image());
    }
    return *found;
}

// Works like needleAt(), with the ring's offset as the key. The offset comes as measured on the
// form, so one outside -30..30 is painted and kept too.
const QImage &Invariants::leadsAt(int offset)
{
    auto found = m_leads.find(offset);
    if (found == m_leads.end()) {
        Canvas canvas(Leads::OverlayWidth, Leads::OverlayHeight);
        Leads::paint(canvas, offset);
        found = m_leads.insert(offset, canvas.image());
    }
    return *found;
}

// Leaves the form as it is but is not const, because the needle and leads caches may grow. It goes
// on to the last rule even after a break; an empty result means that all of them held.
std::optional<Violation> Invariants::check(const TmainForm &form)
{
    Report report;
    const ModuleState &state = form.moduleState();
    // Compares the image contents with the copy taken at the start, so a store that has changed
    // since cannot hide a wrong picture.
    const auto expectPicture = [&](const char *rule, const PictureElement *element, const char *store) {
        if (element->picture().image != m_stores.value(QString::fromLatin1(store)))
            report.fail(rule,
                QStringLiteral("%1 shows %2, the state says %3")
                    .arg(element->objectName(), pictureName(form, element), QString::fromLatin1(store)));
    };

    // ---- the shell
    if (!form.isVisible())
        report.fail("window", QStringLiteral("the window has closed"));
    int shown = 0;
    for (const Page *page : {form.GB0, form.GB1, form.GB2, form.GB3, form.GB4, form.GB5}) {
        // A page is shown at width 1380 and put away at width 0. Any other width is a break in
        // itself and is not counted in shown.
        if (page->width() != 1380 && page->width() != 0)
            report.fail("pages", QStringLiteral("%1 is %2 wide").arg(page->objectName()).arg(page->width()));
        shown += page->width() == 1380;
    }
    if (shown != 1)
        report.fail("pages", QStringLiteral("%1 pages are shown").arg(shown));

    // ---- experiment 1: the slider within its rod, the magnet, pointer and
    // spring where the state table puts them for the slider's place
    const int slider = form.Img_polz->Left();
    if (slider < 510 || slider > 710 || form.Img_polz->Top() != m_sliderTop)
        report.fail("slider",
            QStringLiteral("slider at %1,%2, outside 510..710 on row %3")
                .arg(slider)
                .arg(form.Img_polz->Top())
                .arg(m_sliderTop));
    if ((state.Exp1Switch != 0 && state.Exp1Switch != 1) || (state.Exp1Direction != 1 && state.Exp1Direction != 2))
        report.fail("experiment 1 state",
            QStringLiteral("switch %1, direction %2").arg(state.Exp1Switch).arg(state.Exp1Direction));
    const bool closed1 = state.Exp1Switch == 1;
    const int n = slider - 510;
    // n runs over 0..200 and the shift over 0..80: with the slider at 560, n is 50 and the shift
    // 20. Fifths never land on a half, so the way halves are rounded does not matter.
    const int shift = closed1 ? int(std::lround(2.0 * n / 5)) : 0;
    if (state.MagnetShift != shift)
        report.fail("magnet shift",
            QStringLiteral("MagnetShift %1 for the slider at %2 with the switch %3, expected %4")
                .arg(state.MagnetShift)
                .arg(slider)
                .arg(state.Exp1Switch)
                .arg(shift));
    // Direction 2 turns the shift round: for a shift of 20 the magnet stands at 254 instead of
    // 294, the pointer at 173 instead of 213, and the spring is 150 high instead of 190.
    const int sign = closed1 && state.Exp1Direction == 2 ? -1 : 1;
    const int magnetTop = 274 + sign * shift;
    if (form.Img_magn->Top() != magnetTop || form.Img_podv->Top() != 193 + sign * shift
        || form.Img_pruz->height() != 170 + sign * shift || form.Img_pruz->y() != 36)
        report.fail("experiment 1 scene",
            QStringLiteral("magnet %1, pointer %2, spring %3 at %4; the state says %5, %6, %7 at 36")
                .arg(form.Img_magn->Top())
                .arg(form.Img_podv->Top())
                .arg(form.Img_pruz->height())
                .arg(form.Img_pruz->y())
                .arg(magnetTop)
                .arg(193 + sign * shift)
                .arg(170 + sign * shift));
    // The limits are 274 less and plus 80, the greatest shift, and hold whatever the state says.
    if (form.Img_magn->Top() < 194 || form.Img_magn->Top() > 354)
        report.fail("experiment 1 scene", QStringLiteral("magnet Top %1 outside 194..354").arg(form.Img_magn->Top()));
    // MeterDeflection itself is left as the last drag set it when the switch
    // opens, and closing puts the slider at 510 without a redraw; the needle
    // is what shows the slider's place.
    const int deflection = closed1 ? int(std::lround(3.0 * n / 5)) : 0;
    if (state.MeterDeflection < 0 || state.MeterDeflection > 120)
        report.fail("ammeter", QStringLiteral("MeterDeflection %1 outside 0..120").arg(state.MeterDeflection));
    // No deflection is 60 degrees and the full 120 is -60. The slider at 560 gives a deflection of
    // 30, so the needle must stand at 30 degrees.
    if (form.Img_str->picture().image != needleAt(60 - deflection))
        report.fail("ammeter", QStringLiteral("the needle is not drawn at %1 degrees").arg(60 - deflection));
    expectPicture("experiment 1 pictures", form.Img_vkl, closed1 ? "Img_kl1" : "Img_kl0");
    expectPicture("experiment 1 pictures", form.Img_nt, state.Exp1Direction == 2 ? "Img_npr" : "Img_npo");
    expectPicture("experiment 1 pictures", form.Img_fon, state.Exp1Direction == 2 ? "Img_f2" : "Img_f1");

    // ---- experiment 2: before the page is first entered its state is all
    // zero and the pictures are those of the window description, which are
    // the rest pictures
    const bool entered = state.Exp2Direction != 0;
    // Before the first entry only zeros are allowed, afterwards each variable must be one of its
    // two values; a direction of 0 with a switch or poles already set is a break.
    const bool goodState = entered
        ? (state.Exp2Switch == 0 || state.Exp2Switch == 1) && (state.Exp2Direction == 1 || state.Exp2Direction == 2)
            && (state.MagnetPoles == 1 || state.MagnetPoles == 2)
        : state.Exp2Switch == 0 && state.MagnetPoles == 0;
    if (!goodState || state.CoilSwing < 0 || state.CoilSwing > 30)
        report.fail("experiment 2 state",
            QStringLiteral("switch %1, direction %2, poles %3, swing %4")
                .arg(state.Exp2Switch)
                .arg(state.Exp2Direction)
                .arg(state.MagnetPoles)
                .arg(state.CoilSwing));
    const int magnet = form.Img_mag->Left();
    if (magnet < 230 || magnet > 350 || form.Img_mag->Top() != m_magnetTop)
        report.fail("magnet",
            QStringLiteral("magnet at %1,%2, outside 230..350 on row %3")
                .arg(magnet)
                .arg(form.Img_mag->Top())
                .arg(m_magnetTop));
    // The ring is placed by every move over the magnet while the switch is
    // closed, and every event that opens or closes the switch, reverses the
    // current or the poles also puts the magnet at 350 and the ring at rest.
    // So with the switch closed the ring stands where the sign table puts it
    // for the magnet's Left now, and with it open at rest.
    const int offset = form.Img_r1->Left() - 246;
    // Both halves must be the same distance from their rest places 246 and 305: with the first at
    // 250 the offset is 4 and the second must be at 309.
    if (form.Img_r2->Left() - 305 != offset || offset < -30 || offset > 30)
        report.fail(
            "ring", QStringLiteral("ring halves at %1 and %2").arg(form.Img_r1->Left()).arg(form.Img_r2->Left()));
    const bool closed2 = state.Exp2Switch == 1;
    // In the default rounding mode a magnet at 340 gives 2.5 and a swing of 2, where lround would
    // give 3; at 344 it gives 1.5 and also 2. The far end, 230, gives the full 30.
    const int swing = int(std::nearbyint((350 - magnet) / 4.0)); // halves to even
    // Equal numbers for direction and poles put the ring to the right, different ones to the left.
    // Before the first entry both are 0 and so equal, but the open switch keeps the expected
    // offset at 0.
    const int ringSign = state.Exp2Direction == state.MagnetPoles ? 1 : -1;
    const int expectedOffset = closed2 ? ringSign * swing : 0;
    if (offset != expectedOffset)
        report.fail("ring",
            QStringLiteral("ring offset %1 with the switch %2, direction %3, poles %4, magnet at %5; "
                           "expected %6")
                .arg(offset)
                .arg(state.Exp2Switch)
                .arg(state.Exp2Direction)
                .arg(state.MagnetPoles)
                .arg(magnet)
                .arg(expectedOffset));
    if (form.Img_shnur->picture().image != leadsAt(offset))
        report.fail("leads", QStringLiteral("the leads are not drawn at the ring's offset %1").arg(offset));
    // Only the switch and the direction set this needle; the magnet's place has no part in it.
    const int meterAngle = !closed2 ? 0 : state.Exp2Direction == 1 ? -30 : 30;
    if (form.Image11->picture().image != needleAt(meterAngle))
        report.fail("meter", QStringLiteral("the needle is not drawn at %1 degrees").arg(meterAngle));
    expectPicture("experiment 2 pictures", form.Img_k, closed2 ? "Img_kl1" : "Img_kl0");
    expectPicture("experiment 2 pictures", form.Img_np, state.Exp2Direction == 2 ? "Img_npr" : "Img_npo");
    expectPicture("experiment 2 pictures", form.Img_ff, state.Exp2Direction == 2 ? "Img_ff2" : "Img_ff1");
    expectPicture("experiment 2 pictures", form.Img_mag, state.MagnetPoles == 2 ? "Img_mag2" : "Img_mag1");

    // The watch never forgets its break, so each later check reports it again unless an earlier
    // rule fails first.
    if (const auto &broken = m_magnet->broken())
        report.fail("magnet place", *broken);

    // ---- the stores: never shown, never changed
    for (const char *store : Stores) {
        const PictureElement *element = form.element<PictureElement>(store);
        // isHidden() asks for the store's own hidden flag; isVisible() would also be false for a
        // store that merely has a hidden parent.
        if (!element->isHidden() || element->picture().image != m_stores.value(QString::fromLatin1(store)))
            report.fail("stores", QStringLiteral("%1 is shown or changed").arg(QString::fromLatin1(store)));
    }
    return report.found;
}
