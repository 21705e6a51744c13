// For each program, a session that reaches the main menu and draws a graph: the
// keys (a key script: plain characters and {Enter}-style names) and the text that
// shows the menu.  A program built without an entry here has its session test skipped.
export const sessions = {
  kwel: {
    menu: "Numeric / Graphic / Change / List / Quit",
    toMenu: "DRCLOW{Enter}",
    toGraph: "G0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}G",
  },
  puxan: {
    menu: "Numeric / U graph / P graph / Change / List / Quit",
    toMenu: "DRCLOW{Enter}",
    toGraph: "U0.01{Enter}100{Enter}5{Enter}-45{Enter}5{Enter}G",
  },
  zepin: {
    menu: "Input admittance / Output admittance / Change / List / Quit",
    toMenu: "DRLCSER{Enter}",
    // 0.5 to 50 by 0.01: 4951 points, a locus long enough to be computed ahead.
    toGraph: "I0.5{Enter}50{Enter}1{Enter}3{Enter}10{Enter}",
  },
};

// Keys beyond the plain ones, typed into kwel's graph text: Alt-O and Alt-M give Ω
// and µ, Backspace erases.
export const graphText = "TR=1k{Alt-O} C=0.1{Alt-M}FX{Bksp}";
