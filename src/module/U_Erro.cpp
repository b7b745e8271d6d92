#include "module/U_Erro.h"

#include "platform/i18n/LangDispatcher.h"
#include "module/ModuleFrame.h"
#include "module/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>

TF_Erro* F_Erro = nullptr;

namespace {
// The design size and the message's place in it: left of the text the blue band and the icon,
// above it the title, below it the OK button.
constexpr int kLargura = 479, kAltura = 208;
constexpr int kTextoX = 159, kTextoY = 71, kMargemDireita = 15, kRodape = 47;
constexpr int kLarguraMaxima = 760;
constexpr int kEntreBotoes = 8;

// A NUL cannot travel to the server nor be shown: it becomes the symbol for it.
QString semNulo(QString texto) { return texto.replace(QChar(0), QChar(0x2400)); }

// libpq's severity prefix ("ERROR:  ", "FATAL:  "...), which is no word of the message.
QString semPrefixo(QString texto)
{
    static const QRegularExpression prefixo(QStringLiteral("^\\s*(ERROR|FATAL|PANIC|WARNING|ERRO|ERREUR):\\s+"));
    return texto.remove(prefixo);
}

// The module could not open its own session: the server was never reached.
bool conexaoRecusada(const quaro::db::DatabaseError& e)
{
    return !e.connectionLost()
           && (e.sqlState() == QLatin1String("08001") || e.sqlState() == QLatin1String("08004"));
}
} // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(kLargura, kAltura);
    resize(kLargura, kAltura);
    setModal(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));

    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; color: #1d2733; }"));
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Fechar1); // Enter closes the dialog without the menu being shown
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFixedHeight(25);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setStyleSheet(QStringLiteral(
        "QToolButton { color: white; background: #2f5d8a; border: none; border-radius: 3px; font-weight: bold; }"
        "QToolButton:hover { background: #3a70a6; }"));
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    // The same as the memo's popup item, where a user sees it.
    B_CopiaInformacoes = new QToolButton(this);
    B_CopiaInformacoes->setObjectName(QStringLiteral("B_CopiaInformacoes"));
    B_CopiaInformacoes->setFixedHeight(25);
    B_CopiaInformacoes->setCursor(Qt::PointingHandCursor);
    B_CopiaInformacoes->setStyleSheet(QStringLiteral(
        "QToolButton { color: #2f5d8a; background: white; border: 1px solid #2f5d8a; border-radius: 3px;"
        " padding: 0 8px; }"
        "QToolButton:hover { background: #eef3f8; }"));
    connect(B_CopiaInformacoes, &QToolButton::clicked, this, [this] { Copiarinformaestcnicas1Click(); });

    quaro::i18n::registerForm(this);
    retranslate_TF_Erro();
}

void TF_Erro::retranslate_TF_Erro()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    SpeedButton1->setFixedWidth(qMax(100, SpeedButton1->sizeHint().width() + 16));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    B_CopiaInformacoes->setText(tr("&Copiar informações técnicas"));
    B_CopiaInformacoes->setToolTip(tr("Copia a mensagem e o texto técnico do erro, para enviar ao suporte"));
    B_CopiaInformacoes->setFixedWidth(B_CopiaInformacoes->sizeHint().width());
    Fechar1->setText(tr("Fechar"));
    update();
}

void TF_Erro::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate_TF_Erro();
    QDialog::changeEvent(event);
}

void TF_Erro::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int larguraTexto = width() - kTextoX - kMargemDireita;
    Memo1->setGeometry(kTextoX, kTextoY, larguraTexto, height() - kTextoY - kRodape);
    // The copy button and OK side by side, centred under the message.
    const int juntos = B_CopiaInformacoes->width() + kEntreBotoes + SpeedButton1->width();
    const int x = kTextoX + qMax(0, (larguraTexto - juntos) / 2);
    B_CopiaInformacoes->move(x, height() - kRodape + 8);
    SpeedButton1->move(x + B_CopiaInformacoes->width() + kEntreBotoes, height() - kRodape + 8);
}

void TF_Erro::ajustaTamanho()
{
    const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int alturaMaxima = qMax(kAltura, tela.height() * 4 / 5);
    // Height the message needs in the text box at a given dialog width.
    auto alturaDoTexto = [this](int larguraDialogo) {
        QTextDocument d;
        d.setDefaultFont(Memo1->font());
        d.setDocumentMargin(Memo1->document()->documentMargin());
        QTextOption o = d.defaultTextOption();
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        d.setDefaultTextOption(o);
        d.setPlainText(Memo1->toPlainText());
        const int f = 2 * Memo1->frameWidth() + 2;
        d.setTextWidth(larguraDialogo - kTextoX - kMargemDireita - f);
        // One line more: the text box lays plain text out a little taller than a rich document.
        return int(std::ceil(d.size().height())) + f + Memo1->fontMetrics().lineSpacing();
    };
    // Never narrower than the two buttons side by side.
    const int botoes = B_CopiaInformacoes->width() + kEntreBotoes + SpeedButton1->width();
    int largura = qMax(kLargura, kTextoX + botoes + kMargemDireita);
    auto alturaDialogo = [&] { return alturaDoTexto(largura) + kTextoY + kRodape; };
    while (alturaDialogo() > alturaMaxima && largura < kLarguraMaxima) largura = qMin(kLarguraMaxima, largura + 80);
    resize(largura, qBound(kAltura, alturaDialogo(), alturaMaxima));
}

void TF_Erro::paintEvent(QPaintEvent*)
{
    // Background (Image1): white card, a blue band on the left, a thin frame.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    QLinearGradient band(0, 0, 0, height());
    band.setColorAt(0, QColor(0x2f, 0x5d, 0x8a));
    band.setColorAt(1, QColor(0x1c, 0x3a, 0x5a));
    p.fillRect(QRect(0, 0, 140, height()), band);
    p.setPen(QColor(255, 255, 255, 200));
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, height() - 60, 140, 40), Qt::AlignCenter, QStringLiteral("Quaro"));
    p.setPen(QPen(QColor(0xb8, 0xc4, 0xd2), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    // Icon (Image2, 53 x 57 at 164, 14): a warning sign.
    const QRectF icon(164, 14, 53, 57);
    QPainterPath tri;
    tri.moveTo(icon.center().x(), icon.top() + 6);
    tri.lineTo(icon.right() - 2, icon.bottom() - 8);
    tri.lineTo(icon.left() + 2, icon.bottom() - 8);
    tri.closeSubpath();
    p.setPen(QPen(QColor(0xc9, 0x8a, 0x0b), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xf6, 0xc3, 0x44));
    p.drawPath(tri);
    QFont mark = font();
    mark.setPixelSize(26);
    mark.setBold(true);
    p.setFont(mark);
    p.setPen(QColor(0x5a, 0x3d, 0x00));
    p.drawText(icon.adjusted(0, 10, 0, -8), Qt::AlignCenter, QStringLiteral("!"));

    // The heading says what happened, beside the icon, on two lines when it needs them.
    QFont title = font();
    title.setPixelSize(16);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0x1c, 0x3a, 0x5a));
    p.drawText(QRect(230, 14, width() - 230 - kMargemDireita, kTextoY - 14), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               titulo());
}

QString TF_Erro::titulo() const
{
    switch (m_ocorrido) {
    case Ocorrido::ConexaoPerdida: return tr("Conexão perdida");
    case Ocorrido::SemConexao: return tr("Sem conexão com o banco de dados");
    case Ocorrido::Operacao: break;
    }
    return tr("Operação não concluída");
}

QString TF_Erro::textoTecnico(const std::exception& E)
{
    if (auto* db = dynamic_cast<const quaro::db::DatabaseError*>(&E)) return db->fullText();
    return QString::fromUtf8(E.what());
}

QString TF_Erro::textoParaUsuario(const std::exception& E)
{
    auto* db = dynamic_cast<const quaro::db::DatabaseError*>(&E);
    if (!db) return semPrefixo(QString::fromUtf8(E.what())).trimmed();
    // The message keeps what follows a NUL in it (what() would end there).
    QStringList linhas{semPrefixo(db->message()).trimmed()};
    for (const QString& l : {db->detail(), db->hint()})
        if (!l.trimmed().isEmpty()) linhas << l.trimmed();
    return linhas.join(QLatin1Char('\n'));
}

void TF_Erro::Translate(QObject*, const std::exception& E)
{
    const QString T = textoTecnico(E);
    if (T.contains(QStringLiteral("CTB_ONLINE"), Qt::CaseSensitive)) {
        contabilizacaoOnline();
        return;
    }
    sMensagemTecnica = T;
    QString mensagem;
    const auto* erroBanco = dynamic_cast<const quaro::db::DatabaseError*>(&E);
    if (erroBanco && erroBanco->connectionLost()) {
        m_ocorrido = Ocorrido::ConexaoPerdida;
        mensagem = conexaoPerdida();
    } else if (erroBanco && conexaoRecusada(*erroBanco)) {
        // No session to ask the server with.
        m_ocorrido = Ocorrido::SemConexao;
        mensagem = tr("Não foi possível conectar ao banco de dados. Verifique se o servidor está disponível e tente "
                      "novamente.");
    } else {
        m_ocorrido = Ocorrido::Operacao;
        mensagem = traduzNoServidor(T, E);
    }
    Memo1->setPlainText(semNulo(mensagem));
    ajustaTamanho();
    update();
    exec();
}

// The server's text for the error; the error's own message when the server has none (it answers
// the raw text unchanged) or cannot answer.
QString TF_Erro::traduzNoServidor(const QString& texto, const std::exception& E)
{
    const QString enviado = semNulo(texto);
    try {
        quaro::db::Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.setSql(QStringLiteral("select quaro.pkg_erro_mensagem_erro(:1) mensagem from dual"));
        q.paramByName(QStringLiteral("1")).setAsString(enviado);
        q.open();
        const QString resposta = q.fieldByName(QStringLiteral("mensagem")).asString();
        if (resposta.trimmed().isEmpty() || resposta == enviado) return textoParaUsuario(E);
        return semPrefixo(resposta).trimmed();
    } catch (const std::exception& falha) {
        // The server could not translate (connection lost, transaction aborted...): the user
        // still reads the error that happened; why the translation failed goes to the technical text.
        sMensagemTecnica = texto + QStringLiteral("\r\n\r\n") + QString::fromUtf8(falha.what());
        return textoParaUsuario(E);
    }
}

// The session is gone and, with it, whatever the interrupted operation had not committed. A
// connection the module opened itself gets a new session at once, so the user just tries again;
// the host's session is the host's to restore.
QString TF_Erro::conexaoPerdida()
{
    bool restabelecida = false;
    try {
        quaro::db::Connection* c = quaro::db::Connection::find(QStringLiteral("Data_Base"));
        restabelecida = c && c->reconnect();
    } catch (const std::exception& falha) {
        sMensagemTecnica += QStringLiteral("\r\n\r\n") + QString::fromUtf8(falha.what());
    }
    return restabelecida ? tr("A conexão com o banco de dados foi perdida e já foi restabelecida. A operação não "
                              "foi concluída: tente novamente.")
                         : tr("A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.");
}

void TF_Erro::contabilizacaoOnline()
{
    {
        quaro::db::Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.setSql(QStringLiteral("select quaro_fis.pkg_inconsistencia_contabil_grava_inconsistencia()"));
        q.execSQL();
    }
    auto limpa = [] {
        delete F_ProcessarContabilizacaoInconsistencia;
        F_ProcessarContabilizacaoInconsistencia = nullptr;
        quaro::db::Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.setSql(QStringLiteral("DO $$ BEGIN"
                                "  PERFORM quaro_fis.pkg_inconsistencia_contabil_zera_inconsistencia();"
                                "  DELETE FROM quaro_fis.inconsistencia_contabilizacao;"
                                " END $$"));
        q.execSQL();
    };
    try {
        auto* form = new TF_ProcessarContabilizacaoInconsistencia;
        if (auto* app = quaro::module::Application()) app->own(form);
        F_ProcessarContabilizacaoInconsistencia = form;
        form->Q_Inconsistencia->close();
        form->Q_Inconsistencia->open();
        if (!form->Q_Inconsistencia->isEmpty()) form->exec();
    } catch (...) {
        limpa();
        throw;
    }
    limpa();
}

QString TF_Erro::informacoesTecnicas() const
{
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                             QStringLiteral("****** Mensagem Técnica ******"), semNulo(sMensagemTecnica)};
    QString texto;
    for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
    return texto;
}

void TF_Erro::SpeedButton1Click() { done(QDialog::Accepted); }

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QGuiApplication::clipboard()->setText(informacoesTecnicas());
}
