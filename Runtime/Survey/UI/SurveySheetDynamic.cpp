/*
 * Builds the rows of a question whose answers come from the survey's configuration, and collects
 * the ids of the chosen ones. `Init` has to come before `CreateContent`, which reads the stored
 * question. The question's type decides how a toggle writes to `result`: a single choice replaces
 * the whole list, while a multiple choice adds or removes its own id and raises `ResultChanged`
 * itself.
 */
#include "Runtime/Survey/UI/SurveySheetDynamic.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Common.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Misc/GameSettings.h"

#include <QLocale>

namespace Vorlane::Survey::UI {
namespace {

/// Many more answers than a player reads through; a list beyond it is a mistake of the survey's author, and each
/// row costs its layout on every frame that the sheet moves.
constexpr qsizetype mostAnswers = 50;

/// A word that is all capitals stays so.
QString TitleCase(const QString& text)
{
    const QLocale culture = Common::GetCurrentCulture();
    // Split and joined at single spaces, so runs of spaces survive: "merge THE cats" becomes
    // "Merge THE Cats".
    QStringList words = text.split(' ');
    for (QString& word : words) {
        if (!word.isUpper())
            word = culture.toUpper(word.left(1)) + culture.toLower(word.mid(1));
    }
    return words.join(' ');
}

} // namespace

TEMPLATE_TYPE(SurveySheetDynamic);

void SurveySheetDynamic::Init(const QuestionConfig& questionConfig)
{
    // Stored ahead of `InitBase`, so that `config` is complete for whatever follows.
    config = questionConfig;
    InitBase(config.questionId);
}

void SurveySheetDynamic::CreateContent()
{
    if (config.answerIds.size() > mostAnswers) {
        Debug::LogWarningFormat("The survey question {0} has {1} answers: only the first {2} are shown",
                                config.questionId, config.answerIds.size(), mostAnswers);
    }
    // `first` must not be asked for more than the list holds, hence the minimum: 3 answers give 3
    // rows, 80 give 50.
    for (const QString& answerId : config.answerIds.first(std::min(config.answerIds.size(), mostAnswers))) {
        Toggle* toggle = CreateAnswer(answerId);
        if (IsMultiChoice())
            toggle->ValueChanged.Subscribe(this, [this, answerId](bool on) { OnAnswerTicked(answerId, on); });
        else
            AddSingleChoice(toggle, [this, answerId] { result = {answerId}; });
    }
}

Toggle* SurveySheetDynamic::CreateAnswer(const QString& answerId)
{
    auto* toggle = Instantiate<Toggle>(answerTemplate.data(), Rows(), {{"multiChoice", IsMultiChoice()}});
    content->RegisterChild(toggle);
    toggle->setObjectName(QString("answer-%1-%2").arg(QuestionId(), answerId));
    toggle->GetComponentInChildren<LocalizedText>()->Set(Format(answer_key_format, answerId),
                                                         {TitleCase(GameSettings::instance().gameName)});
    return toggle;
}

void SurveySheetDynamic::OnAnswerTicked(const QString& answerId, bool ticked)
{
    // Removed before it is added, so an id is never listed twice and a renewed tick moves it to
    // the end: ticking A and B, then A off and on, gives B, A.
    result.removeAll(answerId);
    if (ticked)
        result.append(answerId);
    ResultChanged.Raise();
}

} // namespace Vorlane::Survey::UI

#include "moc_SurveySheetDynamic.cpp"
