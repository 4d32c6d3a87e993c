# The setup task: instrument information and network setup.
