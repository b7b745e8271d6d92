// The cached style paints what the application's style paints: every frame, indicator and
// caption it keeps is compared with the same element drawn by a plain Fusion style, first when
// drawn and kept, then when copied from what was kept. Captions must be the same pixels; a kept
// frame may differ by the rounding of blending a transparent picture (2 of 255 per channel),
// never more. One cached style serves every case of a table, so a key that forgot a state, a
// colour or a size shows up as a wrong copy.
#include "platform/ui/CachedStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

using quaro::ui::CachedStyle;

namespace {

// Each call starts from a fresh image with the same background, so two pictures differ only
// through what the given function painted.
QImage pinta(const QSize& size, const std::function<void(QPainter&)>& desenha)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xd4, 0xd0, 0xc8));   // a window colour under the antialiased edges
    QPainter p(&img);
    desenha(p);
    return img;
}

// Where the two pictures differ by more than `tolerancia` in a channel, empty when nowhere.
QString diferenca(const QImage& a, const QImage& b, int tolerancia = 0)
{
    // Returns text instead of a bool so that a failing check can say where and how the pictures
    // part. The size test must come first, because the loops read both images with the bounds of
    // the first.
    if (a.size() != b.size()) return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            // A difference equal to the tolerance still passes. With 2, a red of 0xd4 against 0xd6
            // is accepted and against 0xd7 is reported; with the default 0 the pixels must be
            // identical. The scan stops at the first pixel outside the limit.
            if (qAbs(qRed(u) - qRed(v)) > tolerancia || qAbs(qGreen(u) - qGreen(v)) > tolerancia
                || qAbs(qBlue(u) - qBlue(v)) > tolerancia || qAbs(qAlpha(u) - qAlpha(v)) > tolerancia)
                return QStringLiteral("(%1,%2): %3 vs %4").arg(x).arg(y).arg(u, 8, 16).arg(v, 8, 16);
        }
    return {};
}
// Used for frames and for the whole form; captions are compared with no tolerance.
constexpr int kArredondamento = 2;

} // namespace

// Holds the plain Fusion style that the first two tests use as their reference; the form test
// compares with the application's style instead. Each test makes its own cached style, so the
// counters of one do not enter the checks of another.
class TestCachedStyle : public QObject {
    Q_OBJECT
    std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))};

private slots:
    void framesMatchTheStyle();
    void captionsMatchThePainter();
    void formAndControlsTakeTheStyle();
};

void TestCachedStyle::framesMatchTheStyle()
{
    // Lives through both rounds, since the second must find what the first kept.
    CachedStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette outra = QApplication::palette();
    // Everything but these two colours equals the application's palette. The same state and size
    // therefore come up twice with different colours, and a picture kept for one palette must not
    // be given to the other.
    outra.setColor(QPalette::Base, QColor(0xf0, 0xf0, 0xf0));   // a read-only edit's grey
    outra.setColor(QPalette::Window, QColor(0xff, 0xff, 0xe1));

    using S = QStyle;
    // The two entries without State_Enabled cover disabled elements, one of them checked. The
    // elements below are drawn in all of these states, even where a state means little to them,
    // because the copy must still match.
    const QList<S::State> estados = {
        S::State_Enabled, S::State_None, S::State_Enabled | S::State_HasFocus, S::State_Enabled | S::State_On,
        S::State_Enabled | S::State_Off, S::State_Enabled | S::State_NoChange, S::State_Enabled | S::State_On | S::State_Sunken,
        S::State_Enabled | S::State_MouseOver | S::State_Off, S::State_On, S::State_Enabled | S::State_Selected,
        S::State_Enabled | S::State_ReadOnly};
    const QList<QSize> tamanhos = {{13, 13}, {16, 16}, {121, 21}, {240, 23}, {150, 60}};
    int casos = 0;
    for (int rodada = 0; rodada < 2; ++rodada) {   // drawn and kept, then copied
        for (const QPalette& pal : {QApplication::palette(), outra})
            for (const S::State estado : estados)
                for (const QSize& tamanho : tamanhos) {
                    const QPoint em(7, 5);   // not at the origin: the copy lands where the drawing did
                    // With the offset of 7 and 5, the extra 20 and 16 leave free margins of 13
                    // pixels on the right and 11 below. Paint that strays outside the element on
                    // any side then shows up in the comparison.
                    const QSize tela = tamanho + QSize(20, 16);
                    const auto confere = [&](const QString& nome, const std::function<void(QStyle*, QPainter&)>& desenha) {
                        const QImage esperado = pinta(tela, [&](QPainter& p) { desenha(fusion.get(), p); });
                        const QImage obtido = pinta(tela, [&](QPainter& p) { desenha(&cached, p); });
                        const QString onde = diferenca(obtido, esperado, kArredondamento);
                        // On failure the macro returns from the lambda, not from the test: the
                        // failure is recorded, the loops go on, and the case is not counted in
                        // casos.
                        QVERIFY2(onde.isEmpty(), qPrintable(QStringLiteral("%1, state %2, %3x%4, round %5: %6")
                                                                .arg(nome).arg(int(estado), 0, 16).arg(tamanho.width())
                                                                .arg(tamanho.height()).arg(rodada).arg(onde)));
                        ++casos;
                    };
                    QStyleOptionFrame frame;
                    frame.rect = QRect(em, tamanho);
                    frame.state = estado;
                    frame.palette = pal;
                    frame.lineWidth = 1;
                    for (const auto pe : {S::PE_PanelLineEdit, S::PE_FrameLineEdit, S::PE_FrameGroupBox, S::PE_Frame})
                        confere(QStringLiteral("primitive %1").arg(int(pe)),
                                [&](QStyle* s, QPainter& p) { s->drawPrimitive(pe, &frame, &p); });
                    // Set after the four primitives above, which are drawn with the option's
                    // default shape and features. The option is built anew for each size, so these
                    // values do not carry over.
                    frame.frameShape = QFrame::Box;
                    frame.features = QStyleOptionFrame::Flat;
                    confere(QStringLiteral("shaped frame"), [&](QStyle* s, QPainter& p) { s->drawControl(S::CE_ShapedFrame, &frame, &p); });
                    QStyleOptionButton botao;
                    botao.rect = QRect(em, tamanho);
                    botao.state = estado;
                    botao.palette = pal;
                    confere(QStringLiteral("check box"),
                            [&](QStyle* s, QPainter& p) { s->drawPrimitive(S::PE_IndicatorCheckBox, &botao, &p); });
                }
        // Pictures alone cannot prove that anything was kept, as a style that passed all drawing
        // through would match too. The counter shows that the cached path ran.
        if (rodada == 0) QVERIFY(cached.drawn() > 0);
    }
    // Round one makes 660 calls, so it can draw at most 660 elements. When all of them are kept,
    // round two adds a copy for each of its 660 calls.
    QVERIFY2(cached.reused() >= cached.drawn(), "the second round copies what the first kept");
    // 2 palettes, 11 states and 5 sizes make 110 combinations, with 6 elements in each: 660 a
    // round and 1320 in all. The limit catches loops that ran short or many comparisons that
    // failed.
    QVERIFY(casos > 1000);

    // Each kind of element is kept: drawn once, then copied.
    QStyleOptionFrame frame;
    // Placed at 2,2 with a size of 121 by 40, the frame ends inside the 130 by 50 picture used
    // below.
    frame.rect = QRect(2, 2, 121, 40);
    frame.state = S::State_Enabled;
    frame.lineWidth = 1;
    frame.frameShape = QFrame::StyledPanel;
    QStyleOptionButton botao;
    botao.rect = QRect(2, 2, 13, 13);
    botao.state = S::State_Enabled | S::State_On;
    // The functions capture frame and botao by reference, so both options must stay unchanged
    // until the loop below is done.
    const QList<std::pair<QString, std::function<void(QStyle*, QPainter&)>>> elementos = {
        {QStringLiteral("line edit"), [&](QStyle* s, QPainter& p) { s->drawPrimitive(S::PE_PanelLineEdit, &frame, &p); }},
        {QStringLiteral("group box"), [&](QStyle* s, QPainter& p) { s->drawPrimitive(S::PE_FrameGroupBox, &frame, &p); }},
        {QStringLiteral("frame"), [&](QStyle* s, QPainter& p) { s->drawControl(S::CE_ShapedFrame, &frame, &p); }},
        {QStringLiteral("check box"), [&](QStyle* s, QPainter& p) { s->drawPrimitive(S::PE_IndicatorCheckBox, &botao, &p); }},
    };
    for (const auto& [nome, desenha] : elementos) {
        // A new style for each element starts the counters at zero, which allows an exact check:
        // the first painting must give one draw and the second one copy. With a shared style, an
        // element that is never kept could hide behind the others.
        CachedStyle novo(QStyleFactory::create(QStringLiteral("Fusion")));
        for (int vez = 0; vez < 2; ++vez) pinta(QSize(130, 50), [&](QPainter& p) { desenha(&novo, p); });
        QVERIFY2(novo.drawn() == 1 && novo.reused() == 1, qPrintable(nome));
    }
}

// Draws each caption with both styles and asks for identical pixels, over two rounds, so that a
// kept layout is tested when made and when used again. Fonts, texts, flags, sizes and the enabled
// state are all combined, because a layout kept for one combination must not serve another that
// looks different.
void TestCachedStyle::captionsMatchThePainter()
{
    CachedStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    // The three fonts share a family and differ in size or weight alone, so a layout kept under
    // the family name would be caught.
    QFont normal = QApplication::font();
    normal.setPointSize(9);
    QFont grande = normal;
    grande.setPointSize(11);
    QFont negrito = normal;
    negrito.setBold(true);
    // The blanks at the start and end matter: they count in the width of the text and so can move
    // it when it is centred or aligned to the right.
    const QStringList textos = {QStringLiteral("Porta Impressão Etiquetas"), QStringLiteral("Tamanho Máximo Anexo(Mega)"),
                                QStringLiteral("Ação"), QStringLiteral("x"), QStringLiteral("Parámetros del módulo – Compras"),
                                QStringLiteral(" Controle de Faixas Numéricas "), QStringLiteral("Grava  "),
                                // Drawn by the painter: a mnemonic, a tab, two lines, Hebrew.
                                QStringLiteral("&Novo"), QStringLiteral("a\tb"), QStringLiteral("duas\nlinhas"),
                                QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d")};
    // The horizontal and vertical alignments move the same text inside the rectangle, while
    // wrapping, clipping and mnemonic flags can change what is painted at all.
    const QList<int> flags = {
        Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter,
        Qt::AlignLeft | Qt::AlignTop, Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignCenter | Qt::TextShowMnemonic,
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextHideMnemonic, Qt::AlignLeading | Qt::AlignVCenter,
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, Qt::AlignLeft | Qt::TextWordWrap,
        // A label's own: aligned already, tabs expanded, forced left to right.
        Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextForceLeftToRight,
        Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextForceLeftToRight};
    for (int rodada = 0; rodada < 2; ++rodada)
        for (const QFont& fonte : {normal, grande, negrito})
            for (const QString& texto : textos)
                for (const int f : flags)
                    for (const QSize tamanho : {QSize(260, 21), QSize(261, 40), QSize(40, 13), QSize(3, 3)})
                        for (const bool ativo : {true, false}) {
                            // The widths 260 and 261 put centred text on different half pixels,
                            // and 3 by 3 is too small for a caption, which tests clipping. The
                            // largest rectangle ends at x 266 and y 43, inside the 280 by 50
                            // picture and clear of the line on row 49.
                            const QRect r(QPoint(5, 3), tamanho);
                            const auto desenha = [&](QStyle* s) {
                                return pinta(QSize(280, 50), [&](QPainter& p) {
                                    p.setFont(fonte);
                                    QPalette pal = QApplication::palette();
                                    // The colour group has to agree with the enabled flag passed
                                    // below, so that a disabled caption takes its colour from the
                                    // disabled group.
                                    pal.setCurrentColorGroup(ativo ? QPalette::Active : QPalette::Disabled);
                                    // Naming a text role lets the style change the pen to that
                                    // role's colour. The line drawn afterwards uses whatever pen
                                    // is left, so one that was not put back changes row 49 of the
                                    // picture.
                                    s->drawItemText(&p, r, f, pal, ativo, texto, QPalette::WindowText);
                                    // The pen the caller had is back.
                                    p.drawLine(0, 49, 279, 49);
                                });
                            };
                            const QImage esperado = desenha(fusion.get());
                            const QImage obtido = desenha(&cached);
                            // No tolerance is passed, so a single differing channel fails the
                            // caption.
                            const QString onde = diferenca(obtido, esperado);
                            QVERIFY2(onde.isEmpty(),
                                     qPrintable(QStringLiteral("\"%1\" %2pt%3, flags %4, %5x%6, round %7: %8")
                                                    .arg(texto).arg(fonte.pointSize()).arg(fonte.bold() ? " bold" : "")
                                                    .arg(f, 0, 16).arg(tamanho.width()).arg(tamanho.height()).arg(rodada)
                                                    .arg(onde)));
                        }
    // Most of these captions were drawn from kept layouts (the others by the painter).
    QVERIFY2(cached.captionsFromLayouts() > 900, qPrintable(QString::number(cached.captionsFromLayouts())));
}

void TestCachedStyle::formAndControlsTakeTheStyle()
{
    // A small page like the editor's, painted with the application's style and with the cached
    // one: the same picture, and the same again when painted from what was kept.
    const auto pagina = [](QWidget& w) {
        // Called once for each widget, so both pages get the same children in the same order and
        // at the same size; any difference in the pictures then comes from the style. The edits
        // and check boxes cover normal, read-only, disabled, checked and partly checked.
        auto* l = new QVBoxLayout(&w);
        auto* grupo = new QGroupBox(QStringLiteral("Requisições"), &w);
        auto* lg = new QVBoxLayout(grupo);
        auto* edit = new QLineEdit(QStringLiteral("LPT1"), grupo);
        auto* soLeitura = new QLineEdit(QStringLiteral("12"), grupo);
        soLeitura->setReadOnly(true);
        auto* desligado = new QLineEdit(grupo);
        desligado->setEnabled(false);
        auto* marca = new QCheckBox(QStringLiteral("Exige Centro de Custo"), grupo);
        marca->setChecked(true);
        auto* terceiro = new QCheckBox(QStringLiteral("Permite Alterar"), grupo);
        terceiro->setTristate(true);
        terceiro->setCheckState(Qt::PartiallyChecked);
        for (QWidget* c : std::initializer_list<QWidget*>{edit, soLeitura, desligado, marca, terceiro}) lg->addWidget(c);
        auto* abas = new QTabWidget(&w);
        abas->addTab(new QLabel(QStringLiteral("Tipos de Movimento")), QStringLiteral("Movimentos"));
        abas->addTab(new QWidget, QStringLiteral("Compras"));
        abas->addTab(new QWidget, QStringLiteral("Devoluções"));
        l->addWidget(grupo);
        l->addWidget(abas);
        w.resize(420, 360);
    };
    QWidget comum, comCache;
    pagina(comum);
    pagina(comCache);
    // Must follow the building of the page: it reaches the children present at this moment, as the
    // checks below show.
    CachedStyle::applyTo(&comCache);
    const auto* estilo = qobject_cast<CachedStyle*>(comCache.style());
    // The cast gives null when the form has some other style, so the test stops here before estilo
    // is used.
    QVERIFY(estilo);
    // The search is recursive and also finds widgets that Qt creates itself, such as the tab bar
    // inside the QTabWidget.
    for (QWidget* w : comCache.findChildren<QWidget*>()) QCOMPARE(w->style(), comCache.style());
    QCOMPARE(comum.style(), QApplication::style());

    // grab() renders a widget that was never shown, so neither page needs a window on screen.
    const QImage esperado = comum.grab().toImage();
    QString onde = diferenca(comCache.grab().toImage(), esperado, kArredondamento);
    QVERIFY2(onde.isEmpty(), qPrintable(onde));
    // Taken between the two paintings. If the second one drew anything anew, the counter would
    // move past this value and the comparison below would fail.
    const quint64 desenhados = estilo->drawn();
    QVERIFY(desenhados > 0);
    onde = diferenca(comCache.grab().toImage(), esperado, kArredondamento);
    QVERIFY2(onde.isEmpty(), qPrintable(onde));
    QCOMPARE(estilo->drawn(), desenhados);   // the second paint only copies
    // Every element drawn in the first painting appears again in the second and must come from a
    // copy, so there are at least as many copies as draws.
    QVERIFY(estilo->reused() >= desenhados);

    // A control added later keeps the application's style; the form owns its style.
    auto* depois = new QLineEdit(&comCache);
    QCOMPARE(depois->style(), QApplication::style());
    // A QPointer becomes null when its object is deleted. The temporary form gets its style and is
    // destroyed in the next step, which must leave this form's style alive.
    QPointer<QStyle> guardado(comCache.style());
    { QWidget temp; CachedStyle::applyTo(&temp); }
    QVERIFY(guardado);
}

int main(int argc, char** argv)
{
    // Has to be set before the QApplication is built, since that is when Qt loads its platform
    // plugin. With offscreen the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Makes the application's style the same Fusion that the cached style is built on, so that the
    // form test compares like with like on any desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Declared after the application, so the style it holds is created while the application
    // exists and destroyed before it.
    TestCachedStyle t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_cached_style.moc"
