// For each program, a session that reaches the main menu and draws a graph: the
// keys (a key script: plain characters and {Enter}-style names) and the texts that
// show the menu.  A program built without an entry here has its session test skipped.
export const sessions = {
  kwel: {
    menu: "Numeric / Graphic / Change / List / Quit",
    toMenu: "DRCLOW{Enter}",
    toGraph: "G0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}G",
  },
};
