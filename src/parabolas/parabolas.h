// Parabolas with their axis parallel to the y axis, and graphs of functions of x.
#pragma once

#include "frame/form1.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace cg {

// Plots y = a·x² + b·x + c across the frame, one position per twip, the ordinates clamped to
// the frame, then redraws axes and frame.
void parabola(Form1& f, const Value& a, const Value& b, const Value& c, Colour colore);

// Plots x = a·y² + b·y + c down the frame, one twip row at a time, the abscissae clamped to
// the frame and the first point a dot, then redraws axes and frame.
void parabolaX(Form1& f, const Value& a, const Value& b, const Value& c, Colour colore);

// The function of x that a typed text names: one of the seven fixed names, or any other
// expression in x as a teacher writes it ("2x+1", "y=3x^2", "2sen(x)", "|x-1|", "Sin(x)").
class Function {
public:
    // Nothing when the text is neither one of the seven names nor an expression in x; then
    // why, if given, receives what is wrong and where ("Nome sconosciuto: sinx").
    static std::optional<Function> read(std::string_view text, std::string* why = nullptr);

    Function(Function&&) noexcept;
    Function& operator=(Function&&) noexcept;
    ~Function();

    // The value at x; an infinity or NaN where the function has no finite value there. No
    // exception: a graph may have no value at half of its positions, as log(x) has.
    double operator()(double x) const;

private:
    struct Parsed;
    using Fixed = double (*)(double);

    explicit Function(Fixed fixed);
    explicit Function(std::unique_ptr<Parsed> parsed);

    Fixed fixed_ = nullptr;
    std::unique_ptr<Parsed> parsed_;
};

// The expression as the function's parser reads it, for another reader of the same text: "2x"
// is "2*x", "|x|" "abs(x)", a power that is not whole "#", each number as `number` writes it;
// one of the seven names as typed. Nothing when Function::read refuses the text.
std::optional<std::string>
parsedExpression(std::string_view typed,
                 const std::function<std::string(std::string_view number)>& number);

// The graph across the frame, one position per twip, the ordinates clamped to the frame. The
// pen lifts at a position with no value and between the two sides of a pole. Redraws axes
// and frame at the end.
void plotFunction(Form1& f, const Function& function, Colour colore);

// Commands.
void coefficientsParabolaCmd(Form1& f);     // &Coefficienti dati
void focusDirectrixParabolaCmd(Form1& f);   // &Fuoco e dir. dati
void vertexPointParabolaCmd(Form1& f);      // &Vertice e Punto dati
void twoPointsTangentParabolaCmd(Form1& f); // Per &2 punti e tg in 1di essi
void threePointsParabolaCmd(Form1& f);      // Per &3 Punti
void horizontalAxisParabolaCmd(Form1& f);   // &Asse orizzontale x=ay^2+by+c
void functionGraphCmd(Form1& f);            // &Funzioni

} // namespace cg
